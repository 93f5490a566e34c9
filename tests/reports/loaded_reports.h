#pragma once

// A fixture database written to a temporary folder and loaded as the viewer loads it, with the
// screen and state the reports work on.

#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/fixture_database.h"
#include "tests/support/temp_dir.h"
#include "viewer/database/database_load.h"
#include "viewer/reports/chart_report.h"
#include "viewer/reports/horse_report.h"
#include "viewer/reports/report_state.h"
#include "viewer/reports/screen_lines.h"

namespace hoofline::testing {

struct LoadedReports {
  LoadedReports(const fixture::FixtureDatabase& fixture, DayNumber today);
  // From built (and perhaps patched) files.
  LoadedReports(const dbwriter::DatabaseImage& image, DayNumber today);

  HorseReportContext HorseContext(std::uint8_t figureView = 0);
  ChartReportContext ChartContext();

  // The horse report for `name`, as the name field's Enter asks for it.
  void ShowHorse(const std::string& name, std::uint8_t figureView = 0);
  // As Down and Up do: choose listed start `selected`, then draw its chart.
  bool ShowChart(std::uint16_t selected);

  // Row n as UTF-8 (CP437 glyphs) with trailing blanks removed.
  std::string Row(int n) const;
  // The whole screen rows first..last as UTF-8, one line each, trailing blanks removed.
  std::vector<std::string> Rows(int first, int last) const;

  fixture::TempDir dir;
  Database db;
  StartupGlobals globals;
  ScreenLines screen;
  ReportState report;
  NavigationState nav;
  std::vector<std::string> historyNames;  // every name the report recorded, in order
  std::vector<std::int32_t> pickerCalls;  // the nearest positions the picker was opened with
  // What the picker answers: its modal result and the chosen row's text.
  int pickerResult = 2;
  std::string pickerRow;

 private:
  void Load(DayNumber today);
};

// Drops the leading `prefix` characters of each line of a block of text (for listings whose
// lines carry their row number in front) and removes trailing blanks.
std::vector<std::string> ListingRows(const std::string& listing, std::size_t prefix);

// Columns first..first+count-1 (1-based) of a row.
std::string Columns(const std::string& row, int first, int count);

}  // namespace hoofline::testing
