/*
 * Tallies one person's career starts over a set of list slots and words the tallies as text.
 * ComputeComboStatistics walks each slot's run of careers and adds each matching start twice, to
 * the person's total and to the record of that start's partner. The two line functions turn such
 * records into text through RecordText, which takes its percentages from WholePercent.
 */
#include "viewer/windows/combo_statistics.h"

#include "viewer/windows/combo_filters.h"

namespace hoofline {

namespace {

std::string RecordText(const StartRecord& r) {
  return std::to_string(r.starts) + " starts  " + std::to_string(r.wins) + " wins  " +
         std::to_string(WholePercent(r.wins, r.starts)) + "%  top-3 " +
         std::to_string(WholePercent(r.top3, r.starts)) + "%";
}

}  // namespace

void StartRecord::Add(std::uint8_t finish) {
  ++starts;
  if (finish == 1) ++wins;
  // A finish of 0 or above 3 still counts as a start, so it lowers both percentages.
  if (finish >= 1 && finish <= 3) ++top3;
}

ComboStatistics ComputeComboStatistics(ComboKind kind, std::uint16_t person,
                                       const ComboTables& tables,
                                       const std::vector<CareerStart>& careers,
                                       const std::vector<int>& slots) {
  const bool trainer = kind == ComboKind::Trainer;
  // The person masked as its own kind, as the start's number is.
  const std::uint16_t who = ListPersonNumber(kind, person);
  ComboStatistics stats;
  stats.horses = static_cast<int>(slots.size());
  for (const int slot : slots) {
    const ComboFacts& f = tables.Facts[slot];
    for (std::uint32_t k = f.firstStart; k < f.firstStart + f.startCount && k < careers.size();
         ++k) {
      const CareerStart& start = careers[k];
      const std::uint16_t named = trainer ? start.trainer : start.jockey;
      if (ListPersonNumber(kind, named) != who) continue;
      stats.person.Add(start.finish);
      // The map makes a zeroed record at a partner's first start, so it holds only partners with
      // at least one start.
      stats.byPartner[PartnerNumber(kind, trainer ? start.jockey : start.trainer)].Add(
          start.finish);
    }
  }
  return stats;
}

int WholePercent(int part, int whole) {
  if (whole == 0) return 0;
  // Adding half of `whole` rounds to the nearest percent: 1 of 8 gives (100 + 4) / 8 = 13. 100LL
  // makes the product 64 bits wide.
  return static_cast<int>((100LL * part + whole / 2) / whole);
}

std::string StatisticsLine(const ComboStatistics& stats) {
  return std::to_string(stats.horses) + " horses  " + RecordText(stats.person);
}

std::string PartnerStatisticsLine(const std::string& partnerName, const StartRecord& record) {
  return "with " + partnerName + ": " + RecordText(record);
}

}  // namespace hoofline
