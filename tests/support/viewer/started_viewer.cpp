#include "tests/support/viewer/started_viewer.h"

namespace hoofline::fixture {

void StartedViewer::Start(const std::string& dataRoot, DayNumber today) {
  LoadOptions options;
  options.dataRoot = dataRoot;
  options.today = today;
  LoadDatabase(db, globals, options);
  host.Attach(core);
  core.FormCreate();
  host.Pump();
}

void StartedViewer::Show(const std::string& name) {
  host.SetNameText(name);
  host.PressKey(kKeyEnter);
}

}  // namespace hoofline::fixture
