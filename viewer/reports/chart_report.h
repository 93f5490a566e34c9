#pragma once

#include "viewer/database/database_load.h"
#include "viewer/reports/report_state.h"
#include "viewer/reports/screen_lines.h"

namespace hoofline {

// What the race chart and the card steps read and move.
struct ChartReportContext {
  Database& db;
  StartupGlobals& globals;
  ScreenLines& screen;
  ReportState& report;
  NavigationState& nav;
};

// Draws the chart of the chosen race (ChartButtonClick's drawing): slot 0 after a card step
// (ChartSameCard), else the listed start SelectedRace. True when rows 1..25 now hold a chart
// (the caller then replaces GLASS with rows 1..24 in the chart colours); false when nothing
// was drawn and the screen and state stay as they were (apart from the cleared step flags).
// Store errors (DatabaseError) pass through.
bool ChartReport(ChartReportContext& ctx);

// The card steps of the name field's Left and Right while a chart is shown: slot 0 moves to
// the race before (after) it on the same day at the same track, and ChartStepped and
// ChartSameCard are set. True when a step happened (the caller then runs ChartReport); false
// at the ends of the card and of CHART.IDX.
bool PreviousCardRace(ChartReportContext& ctx);
bool NextCardRace(ChartReportContext& ctx);

}  // namespace hoofline
