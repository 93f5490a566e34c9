// The side windows that hand something to the desktop (condition books, web links) and the
// chart browser.
#include "viewer/shell/viewer_core.h"

namespace hoofline {

namespace {

// The viewer ends this long after the update page has been handed to the browser.
constexpr int kUpdateCloseDelayMs = 3000;

}  // namespace

void ViewerCore::WebLinkLabelClick() {
  webLinks.LoadSettings(ResourcesFolder);
  if (!webLinks.SettingsProblem().empty()) host.ShowMessage(webLinks.SettingsProblem());
  if (ShowModal(SideWindow::WebLinks) != kModalChosen) return;
  const int line = webLinks.Selected();
  if (line < 0) return;
  host.OpenDocument(webLinks.Address(line));
  if (line == WebLinks::kUpdateLine) host.CloseMainWindowLater(kUpdateCloseDelayMs);
}

void ViewerCore::ChartLabelClick() {
  books.FormShow(ResourcesFolder);
  if (ShowModal(SideWindow::ConditionBooks) != kModalChosen) return;
  if (const std::optional<std::string> path = books.ChosenPath()) host.OpenDocument(*path);
}

void ViewerCore::ShowChartBrowser() {
  if (!chartBrowser.Created()) chartBrowser.FormCreate(globals);
  ShowModal(SideWindow::ChartBrowser);
}

}  // namespace hoofline
