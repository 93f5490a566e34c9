#pragma once

// A race database loaded as the viewer loads it, and a viewer core facing a scripted host over
// it: the key sequences of the name field run here without any widget.

#include <memory>
#include <string>

#include "tests/support/scripted_host.h"
#include "viewer/database/database_load.h"
#include "viewer/shell/viewer_core.h"

namespace hoofline::fixture {

class StartedViewer {
 public:
  // The name into the field, then Enter (posted keys included).
  void Show(const std::string& name);

  Database db;
  StartupGlobals globals;
  ScriptedHost host;
  ViewerCore core{db, globals, host};

 protected:
  // Loads the database at `dataRoot` with `today` as the day, creates the core's windows and
  // runs what their creation posted. Raises DatabaseError.
  void Start(const std::string& dataRoot, DayNumber today);
  // The same over database files from `source` (held in memory, for instance).
  void Start(std::shared_ptr<const DatabaseSource> source, DayNumber today);

 private:
  void Load(LoadOptions options, DayNumber today);
};

}  // namespace hoofline::fixture
