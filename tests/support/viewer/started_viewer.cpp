/*
 * Loads a database from a folder or a source, then brings up the viewer core with its scripted
 * host; both forms of Start meet in Load.
 */
#include "tests/support/viewer/started_viewer.h"

#include <utility>

namespace hoofline::fixture {

void StartedViewer::Start(const std::string& dataRoot, DayNumber today) {
  LoadOptions options;
  options.dataRoot = dataRoot;
  Load(options, today);
}

void StartedViewer::Start(std::shared_ptr<const DatabaseSource> source, DayNumber today) {
  LoadOptions options;
  options.source = std::move(source);
  Load(options, today);
}

void StartedViewer::Load(LoadOptions options, DayNumber today) {
  options.today = today;
  LoadDatabase(db, globals, options);
  // The host needs its core before FormCreate, so that keys posted there are recorded and Pump can
  // deliver them.
  host.Attach(core);
  core.FormCreate();
  host.Pump();
}

void StartedViewer::Show(const std::string& name) {
  host.SetNameText(name);
  host.PressKey(kKeyEnter);
}

}  // namespace hoofline::fixture
