#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "viewer/database/race_key.h"

namespace hoofline {

// The horse report's results, read by the key table and the chart report.
struct ReportState {
  std::array<RaceKey, 32> RaceKeys{};          // 1..30 the starts, newest first; 0 the race shown
  std::array<std::int32_t, 32> RaceEntries{};  // CHART.IDX record of each slot's starter
  std::uint16_t RaceCount = 0;
  std::uint16_t SelectedRace = 0;  // 0 = horse screen; 1..RaceCount = the chart shown
  bool NameFromCombos = false;
  std::string ChosenHorseName;  // at most 31 characters
  std::uint16_t NewestDistance = 0;
  std::int16_t NewestBase = 0;
  std::string ReportTitle;  // at most 127 characters
};

// The name field's navigation state.
struct NavigationState {
  bool HorseShown = true;
  bool BrowsingHistory = false;
  std::int16_t HistoryPos = 0;
  bool HistoryShownOnce = false;
  bool ChartStepped = false;
  bool ChartSameCard = false;
};

}  // namespace hoofline
