/*
 * Builds the four files for one group of people: an index in the plan's order, a map from number
 * to index record, and lists with a second map from number to list start. Index records follow
 * plan.order while lists follow rising numbers, so both positions are also handed back, indexed as
 * in the people vector.
 */
#include <algorithm>

#include "dbwriter/byte_store.h"
#include "dbwriter/file_builders.h"

namespace hoofline::dbwriter {

namespace {
constexpr std::size_t kIdxRecord = 32;
constexpr std::size_t kMapRecord = 2;
constexpr std::size_t kListRecord = 4;
}  // namespace

PersonFiles BuildPersonFiles(const std::vector<Person>& people, const PersonPlan& plan) {
  PersonFiles files;
  files.record.assign(people.size(), 0);
  files.listStart.assign(people.size(), 0);

  files.idx.assign((plan.order.size() + 1) * kIdxRecord, 0);
  StoreLE16(&files.idx[0], plan.mainCount);
  StoreLE16(&files.idx[2], plan.addedCount);
  files.map.assign(plan.mapRecords * kMapRecord, 0);
  for (std::size_t n = 0; n < plan.order.size(); ++n) {
    const std::uint32_t i = plan.order[n];
    const Person& p = people[i];
    const auto record = static_cast<std::uint16_t>(n + 1);
    std::uint8_t* rec = &files.idx[record * kIdxRecord];
    std::copy(plan.packedNames[i].begin(), plan.packedNames[i].end(), rec);
    // The name fills bytes 0..29, so number and flags share the last two; the flags must use bits
    // that no number needs.
    StoreLE16(rec + 30, static_cast<std::uint16_t>(p.number | p.storedFlags));
    StoreLE16(&files.map[p.number * kMapRecord], record);
    files.record[i] = record;
  }

  // Lists in number order; record 0 is a ListCount of 0, where every number without a person
  // (ListStart 0) lands.
  std::vector<std::uint32_t> byNumber(people.size());
  for (std::uint32_t i = 0; i < people.size(); ++i) byNumber[i] = i;
  std::sort(byNumber.begin(), byNumber.end(),
            [&](std::uint32_t a, std::uint32_t b) { return people[a].number < people[b].number; });
  // Each list takes a count record plus its entries, even when it is empty. Lists of 2 and 0
  // entries need 1 + 3 + 1 = 5 records and start at 1 and 4.
  std::size_t records = 1;
  for (const auto& list : plan.lists) records += 1 + list.size();
  files.listIdx.assign(records * kListRecord, 0);
  files.listMap.assign(plan.mapRecords * kListRecord, 0);
  std::uint32_t next = 1;
  for (std::uint32_t i : byNumber) {
    const auto& list = plan.lists[i];
    files.listStart[i] = next;
    StoreLE32(&files.listMap[people[i].number * kListRecord], next);
    StoreLE32(&files.listIdx[next * kListRecord], static_cast<std::uint32_t>(list.size()));
    for (std::size_t k = 0; k < list.size(); ++k) {
      StoreLE32(&files.listIdx[(next + 1 + k) * kListRecord], list[k]);
    }
    next += 1 + static_cast<std::uint32_t>(list.size());
  }
  return files;
}

}  // namespace hoofline::dbwriter
