// The side windows that hand something to the desktop (condition books, web links) and the
// chart browser.
#include "viewer/reports/chart_report.h"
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
  RefreshDatabase();
  // The day list is built at the first showing, from the tables as the last load left them.
  if (!chartBrowser.Created()) chartBrowser.FormCreate(globals);
  chartBrowser.ForgetChosenRace();
  if (ShowModal(SideWindow::ChartBrowser) != kModalChosen) return;
  if (const std::optional<CardRace>& race = chartBrowser.ChosenRace())
    ShowCardRace(race->key, race->record);
}

void ViewerCore::ShowCardRace(RaceKey key, std::int32_t record) {
  // Drawn as a card step draws slot 0: the history and the listed starts stay as they are.
  report.RaceKeys[0] = key;
  report.RaceEntries[0] = record;
  nav.ChartStepped = true;
  nav.ChartSameCard = true;
  ChartReportContext ctx{db, globals, screen, report, nav};
  if (!ChartReport(ctx)) return;
  ReplaceScreen();
  // Up goes back to the horse last shown (the key table's rule at the first listed start);
  // with no horse's starts listed there is nothing to go back to.
  report.SelectedRace = report.RaceCount > 0 ? 1 : 0;
}

}  // namespace hoofline
