#pragma once

// The damage fixture written (damaged or not), loaded as the viewer loads it, and a viewer core
// facing a scripted host over it.

#include <functional>
#include <string>

#include "dbwriter/database_image.h"
#include "tests/corruption/damage_fixture.h"
#include "tests/support/temp_dir.h"
#include "viewer/database/database_load.h"
#include "viewer/shell/scripted_host.h"
#include "viewer/shell/viewer_core.h"

namespace hoofline::corruption {

class LoadedCore {
 public:
  using Damage = std::function<void(dbwriter::DatabaseImage&, const DamageWorld&)>;
  explicit LoadedCore(const Damage& damage = {});
  // Over a database already written to `dataFolder` (from a DamageWorld like `world`).
  explicit LoadedCore(const std::string& dataFolder);

  // The name into the field, then Enter (posted keys included).
  void Show(const std::string& name);
  // Rows 1..25 all blank.
  bool ScreenBlank() const;

  DamageWorld world;
  fixture::TempDir dir;
  Database db;
  StartupGlobals globals;
  ScriptedHost host;
  ViewerCore core{db, globals, host};

 private:
  // Loads the database in `dataFolder` with today DamageWorld::kToday and starts the core.
  void Start(const std::string& dataFolder);
};

}  // namespace hoofline::corruption
