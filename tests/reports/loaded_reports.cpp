/*
 * Writes a database to a temporary folder, loads it back through LoadDatabase and runs the horse
 * and chart reports on it. Both constructors put the files on disk before they call Load, which
 * reads the same folder. The reports draw on the shared screen, and Row and Rows read it back as
 * trimmed UTF-8.
 */
#include "tests/reports/loaded_reports.h"

#include <sstream>

#include "common/cp437.h"
#include "common/fixed_text.h"

namespace hoofline::testing {

LoadedReports::LoadedReports(const fixture::FixtureDatabase& fixture, DayNumber today) {
  fixture.Write(dir.Path());
  Load(today);
}

LoadedReports::LoadedReports(const dbwriter::DatabaseImage& image, DayNumber today) {
  dbwriter::WriteDatabaseFiles(image, dir.Path());
  Load(today);
}

void LoadedReports::Load(DayNumber today) {
  LoadOptions options;
  options.dataRoot = dir.Path() + "/";
  options.today = today;
  LoadDatabase(db, globals, options);
}

HorseReportContext LoadedReports::HorseContext(std::uint8_t figureView) {
  HorseReportContext ctx{db, globals, screen, report, nav};
  ctx.figureView = figureView;
  // The callback reads pickerRow and pickerResult when it is called, so a test may set them after
  // the context is made. It holds this object's address, so the context must not outlive the
  // object.
  ctx.openHorsePicker = [this](std::int32_t nearest, std::string& chosen) {
    pickerCalls.push_back(nearest);
    chosen = pickerRow;
    return pickerResult;
  };
  ctx.recordHistoryName = [this](const std::string& name) { historyNames.push_back(name); };
  return ctx;
}

ChartReportContext LoadedReports::ChartContext() {
  return ChartReportContext{db, globals, screen, report, nav};
}

void LoadedReports::ShowHorse(const std::string& name, std::uint8_t figureView) {
  HorseReportContext ctx = HorseContext(figureView);
  HorseReport(ctx, name);
}

bool LoadedReports::ShowChart(std::uint16_t selected) {
  report.SelectedRace = selected;
  nav.ChartStepped = true;
  ChartReportContext ctx = ChartContext();
  return ChartReport(ctx);
}

std::string Columns(const std::string& row, int first, int count) {
  // The inner Columns takes the last column, not a count: first 5 and count 3 ask for columns 5 to
  // 7.
  return hoofline::Columns(row, static_cast<std::size_t>(first),
                           static_cast<std::size_t>(first + count - 1));
}

std::string LoadedReports::Row(int n) const {
  return RightTrimmed(Cp437ToUtf8(screen.row(n)));
}

std::vector<std::string> LoadedReports::Rows(int first, int last) const {
  std::vector<std::string> rows;
  for (int n = first; n <= last; ++n) rows.push_back(Row(n));
  return rows;
}

std::vector<std::string> ListingRows(const std::string& listing, std::size_t prefix) {
  std::vector<std::string> rows;
  std::istringstream in(listing);
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty()) continue;
    // substr throws when its start lies past the end, so a line no longer than the prefix becomes
    // an empty row instead.
    rows.push_back(RightTrimmed(line.size() > prefix ? line.substr(prefix) : std::string()));
  }
  return rows;
}

}  // namespace hoofline::testing
