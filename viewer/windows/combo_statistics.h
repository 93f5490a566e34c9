#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "viewer/reports/combinations.h"

namespace hoofline {

// Starts, wins (Finish 1) and top-3 finishes (Finish 1 to 3).
struct StartRecord {
  int starts = 0;
  int wins = 0;
  int top3 = 0;
  void Add(std::uint8_t finish);
};

// The record of the list's person on the shown horses: the starts of their careers in which
// the person was the trainer (trainer list) or the jockey (jockey list), and the same split by
// the start's partner, so the line for any selected partner is one look-up.
struct ComboStatistics {
  int horses = 0;
  StartRecord person;
  std::unordered_map<std::uint16_t, StartRecord> byPartner;  // by PartnerNumber
};

// Over the items in `slots` (1-based slots of `tables`) whose careers lie in `careers`.
ComboStatistics ComputeComboStatistics(ComboKind kind, std::uint16_t person,
                                       const ComboTables& tables,
                                       const std::vector<CareerStart>& careers,
                                       const std::vector<int>& slots);

// (100 x part + whole div 2) div whole; 0 when whole is 0.
int WholePercent(int part, int whole);
// "N horses  S starts  W wins  W%  top-3 T%"
std::string StatisticsLine(const ComboStatistics& stats);
// "with <partner>: S starts  W wins  W%  top-3 T%"
std::string PartnerStatisticsLine(const std::string& partnerName, const StartRecord& record);

}  // namespace hoofline
