#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "viewer/database/database_load.h"
#include "viewer/reports/report_state.h"
#include "viewer/reports/screen_lines.h"

namespace hoofline {

// What the horse report reads and moves. The two callbacks are the side windows it may need:
// the horse picker (given HorseFound::nearest, the nearest HORSE.IDX position; it returns
// the modal result, 1 = chosen with chosenRowText set, 2 = cancelled, anything else = go on
// with an empty name) and the history list's move-to-top. An empty openHorsePicker counts as
// cancelled; an empty recordHistoryName is skipped.
struct HorseReportContext {
  using PickerCall = std::function<int(std::int32_t nearest, std::string& chosenRowText)>;
  using HistoryCall = std::function<void(const std::string&)>;

  HorseReportContext(Database& db_, StartupGlobals& globals_, ScreenLines& screen_,
                     ReportState& report_, NavigationState& nav_, std::uint8_t figureView_ = 0,
                     PickerCall openHorsePicker_ = {}, HistoryCall recordHistoryName_ = {})
      : db(db_),
        globals(globals_),
        screen(screen_),
        report(report_),
        nav(nav_),
        figureView(figureView_),
        openHorsePicker(std::move(openHorsePicker_)),
        recordHistoryName(std::move(recordHistoryName_)) {}

  Database& db;
  StartupGlobals& globals;
  ScreenLines& screen;
  ReportState& report;
  NavigationState& nav;
  std::uint8_t figureView = 0;
  PickerCall openHorsePicker;
  HistoryCall recordHistoryName;
  // Told the name shown whenever the horse is found, browsing or not.
  HistoryCall horseFound;
};

// The past-performance screen of the horse `name` (or of ChosenHorseName when NameFromCombos
// is set): rows 1..25 of the screen, RaceKeys/RaceEntries/RaceCount for the arrow keys, the
// current horse, trainer and jockey and ReportTitle. Store errors (DatabaseError) pass through.
void HorseReport(HorseReportContext& ctx, const std::string& name);

}  // namespace hoofline
