/*
 * Turns a World into a WorldPlan: sort orders, record positions, packed names and resolved
 * defaults, without changing the World. PlanWorld runs the stages in a fixed order. CheckRaces
 * bounds the numbers that later serve as table indexes, PlanCharts orders the races and finds each
 * horse's newest start, PlanHorses turns that start into default trainer, jockey and last race,
 * and PlanPersons builds the horse lists from those results. Input that breaks a limit raises
 * WriterError, so a plan is returned only when every stage has succeeded.
 */
#include "dbwriter/world_plan.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "dbwriter/packed_name_writer.h"
#include "dbwriter/writer_error.h"

namespace hoofline::dbwriter {

namespace {

constexpr std::uint32_t kHorseNumberLimit = 0x80000;  // HorseName refuses numbers from here on
constexpr std::uint64_t kChartFindReach = 0x400000;   // ChartFind results from here on are misses
constexpr std::uint64_t kListRecordLimit = 0x10000;   // Jock/Barn record numbers are 16 bits
constexpr unsigned kMaxStarters = 29;                 // EntryIndex n + 2 must fit 5 bits

std::string RaceName(const World& world, std::size_t r) {
  const Race& race = world.races[r];
  return "race " + std::to_string(r) + " (day " + std::to_string(race.day) + ", track " +
         std::to_string(race.track) + ", race " + std::to_string(race.number) + ")";
}

// Has to pass before PlanCharts, which indexes tables of kHorseNumberLimit entries by starter
// horse number without checking again. The trainer and jockey limits matter later too: these
// numbers can become a horse's defaults, and PlanPersons uses them as indexes.
void CheckRaces(const World& world) {
  for (std::size_t r = 0; r < world.races.size(); ++r) {
    const Race& race = world.races[r];
    if (race.day == 0xFFFF) {
      throw WriterError(RaceName(world, r) + ": day 65535 is the day of the key 'no race'");
    }
    if (race.track > 127) throw WriterError(RaceName(world, r) + ": track numbers are 0..127");
    if (race.number < 1 || race.number > 15) {
      throw WriterError(RaceName(world, r) + ": race numbers are 1..15");
    }
    if (race.starters.size() > kMaxStarters) {
      throw WriterError(RaceName(world, r) + ": " + std::to_string(race.starters.size()) +
                        " starters; a race block holds at most 29");
    }
    for (std::size_t i = 0; i < race.starters.size(); ++i) {
      const Starter& s = race.starters[i];
      // The subject of a message is built only for a refusal: a large world has millions of
      // starters.
      const auto who = [&] { return RaceName(world, r) + ", starter " + std::to_string(i + 1); };
      if (s.horse >= kHorseNumberLimit) {
        throw WriterError(who() + ": horse number " + std::to_string(s.horse) +
                          " is not below 0x80000");
      }
      if (s.trainer > 0x7FFF) {
        throw WriterError(who() + ": trainer number " + std::to_string(s.trainer) +
                          " is above 0x7FFF");
      }
      if (s.jockey > 0x3FFF) {
        throw WriterError(who() + ": jockey number " + std::to_string(s.jockey) +
                          " is above 0x3FFF");
      }
      // PlanCharts allows for one start per horse and race; a second one would get this same race
      // as its previous race. Comparing all pairs stays cheap because the size check above limits
      // a race to 29 starters, hence 406 comparisons.
      for (std::size_t j = 0; j < i; ++j) {
        if (race.starters[j].horse == s.horse) {
          throw WriterError(who() + ": horse " + std::to_string(s.horse) +
                            " starts twice in the race");
        }
      }
    }
  }
}

// Sorts the races by key, chains every horse's starts in that order and lays out CHART.IDX.
void PlanCharts(const World& world, const WriteOptions& options, WorldPlan& plan,
                std::vector<std::int64_t>& newestStarter) {
  // byKey holds indexes into World::races, so the races themselves are never moved. Everything
  // below that depends on racing order walks byKey, while per-race tables stay indexed by position
  // in World::races.
  const std::size_t n = world.races.size();
  std::vector<std::uint32_t> byKey(n);
  for (std::uint32_t r = 0; r < n; ++r) byKey[r] = r;
  std::stable_sort(byKey.begin(), byKey.end(), [&](std::uint32_t a, std::uint32_t b) {
    return world.races[a].HeaderKey() < world.races[b].HeaderKey();
  });
  // Sorting has put equal keys next to each other, so comparing neighbours finds every duplicate.
  // The stable sort keeps World order among equals: if races 2 and 5 share a key, the message
  // names race 5 as the repeat of race 2.
  for (std::size_t i = 1; i < n; ++i) {
    if (world.races[byKey[i]].HeaderKey() == world.races[byKey[i - 1]].HeaderKey()) {
      throw WriterError(RaceName(world, byKey[i]) + ": the same race as " +
                        RaceName(world, byKey[i - 1]));
    }
  }

  // Running totals give every starter one flat index, its race's offset plus its place in the
  // race. Races with 8, 0 and 6 starters give offsets 0, 8, 8, 14; the extra last entry is the
  // total.
  plan.starterOffset.assign(n + 1, 0);
  for (std::size_t r = 0; r < n; ++r) {
    plan.starterOffset[r + 1] = plan.starterOffset[r] + world.races[r].starters.size();
  }
  plan.previousRace.assign(plan.starterOffset[n], kNoRaceKey);
  // Both tables are indexed by horse number, not by position in World::horses, because a starter
  // need not have a horse record.
  std::vector<Key> lastKey(kHorseNumberLimit, kNoRaceKey);
  newestStarter.assign(kHorseNumberLimit, -1);
  // Walks main and added races together in key order, so an added race links back to a horse's
  // earlier main race. A horse listed third in one race and then running in a later one gets the
  // first race's key with entry 3 there. An explicit previousRace replaces only the stored link;
  // the horse's next start still chains to this one.
  for (std::uint32_t r : byKey) {
    const Race& race = world.races[r];
    for (std::size_t i = 0; i < race.starters.size(); ++i) {
      const Starter& s = race.starters[i];
      const std::uint64_t flat = plan.starterOffset[r] + i;
      plan.previousRace[flat] = s.previousRace.value_or(lastKey[s.horse]);
      lastKey[s.horse] = WithEntry(race.HeaderKey(), static_cast<unsigned>(i + 1));
      newestStarter[s.horse] = static_cast<std::int64_t>(flat);
    }
  }

  // Two passes over byKey put the main races first and the added ones after them, each run still
  // in key order.
  plan.raceOrder.clear();
  plan.raceOrder.reserve(n);
  for (std::uint32_t r : byKey) {
    if (!world.races[r].added) plan.raceOrder.push_back(r);
  }
  plan.chartMainCount = static_cast<std::uint32_t>(plan.raceOrder.size());
  for (std::uint32_t r : byKey) {
    if (world.races[r].added) plan.raceOrder.push_back(r);
  }
  plan.chartAddedCount = static_cast<std::uint32_t>(n) - plan.chartMainCount;

  // Newest first ignores the split into runs: main and added races are mixed purely by descending
  // key.
  if (options.newestRacesFirst) {
    plan.blockOrder.assign(byKey.rbegin(), byKey.rend());
  } else {
    plan.blockOrder = plan.raceOrder;
  }
  plan.raceHeaderRecord.assign(n, 0);
  std::uint64_t next = 1;  // record 0 is the unused header record
  // A race takes its starter count plus 3 records. With 8 starters in the first block, its header
  // is record 1, its starters are records 2 to 9, and the next header is record 12. The reach test
  // looks at the last starter's record, next + starters, so that race may start at 4194295 at the
  // latest.
  for (std::uint32_t r : plan.blockOrder) {
    const auto starters = world.races[r].starters.size();
    // ChartFind accepts RaceRecord + EntryIndex only below 0x400000.
    if (next + starters >= kChartFindReach && !options.allowChartRecordsBeyondFindReach) {
      throw WriterError("CHART.IDX: " + RaceName(world, r) + " would start at record " +
                        std::to_string(next) +
                        "; ChartFind cannot reach records from 4194304 (0x400000) on");
    }
    plan.raceHeaderRecord[r] = static_cast<std::uint32_t>(next);
    next += starters + 3;
  }
  // The header records above were narrowed to 32 bits. This test rejects any layout in which one
  // could have been cut short, before the plan is returned.
  if (next > 0xFFFFFFFFu) throw WriterError("CHART.IDX: more than 2^32 records");
  plan.chartIdxRecords = next;
}

std::string HorseName(const Horse& h, std::size_t index) {
  return "horse " + std::to_string(index) + " (number " + std::to_string(h.number) + ")";
}

// Sorted order of a run split by the `added` flag: main run first, then added run.
template <typename Item>
std::vector<std::uint32_t> RunOrder(const std::vector<Item>& items, const auto& packedLess,
                                    std::uint32_t& mainCount) {
  std::vector<std::uint32_t> order;
  order.reserve(items.size());
  for (std::uint32_t i = 0; i < items.size(); ++i) {
    if (!items[i].added) order.push_back(i);
  }
  mainCount = static_cast<std::uint32_t>(order.size());
  for (std::uint32_t i = 0; i < items.size(); ++i) {
    if (items[i].added) order.push_back(i);
  }
  std::stable_sort(order.begin(), order.begin() + mainCount, packedLess);
  std::stable_sort(order.begin() + mainCount, order.end(), packedLess);
  return order;
}

void PlanHorses(const World& world, WorldPlan& plan, const std::vector<std::int64_t>& newest) {
  const std::size_t n = world.horses.size();
  std::vector<bool> seen(kHorseNumberLimit, false);
  plan.horsePackedNames.assign(n, {});
  plan.horseLastRace.assign(n, kNoRaceKey);
  plan.horseTrainer.assign(n, 0);
  plan.horseJockey.assign(n, 0);
  plan.horseMapRecords = 1;

  // Which race each flat starter index belongs to, for the newest-start defaults.
  auto raceOfFlat = [&](std::uint64_t flat) {
    const auto it = std::upper_bound(plan.starterOffset.begin(), plan.starterOffset.end(), flat);
    return static_cast<std::size_t>(it - plan.starterOffset.begin() - 1);
  };

  for (std::size_t i = 0; i < n; ++i) {
    const Horse& h = world.horses[i];
    if (h.number == 0 || h.number >= kHorseNumberLimit) {
      throw WriterError(HorseName(h, i) + ": horse numbers are 1..0x7FFFF");
    }
    if (seen[h.number]) {
      throw WriterError(HorseName(h, i) + ": horse number " + std::to_string(h.number) +
                        " is used twice");
    }
    seen[h.number] = true;
    if (h.foaled > 127) throw WriterError(HorseName(h, i) + ": the foaling offset is 0..127");
    if (h.trainer && *h.trainer > 0x7FFF) {
      throw WriterError(HorseName(h, i) + ": trainer number above 0x7FFF");
    }
    if (h.jockey && *h.jockey > 0x3FFF) {
      throw WriterError(HorseName(h, i) + ": jockey number above 0x3FFF");
    }
    const auto packed = PackName(h.name, kHorseNameChars, kHorseNameBytes, HorseName(h, i));
    std::copy(packed.begin(), packed.end(), plan.horsePackedNames[i].begin());

    std::uint16_t trainer = 0, jockey = 0;
    Key last = kNoRaceKey;
    // A negative entry means the horse never started, which leaves trainer and jockey 0 and the
    // last race kNoRaceKey.
    if (newest[h.number] >= 0) {
      const auto flat = static_cast<std::uint64_t>(newest[h.number]);
      const std::size_t r = raceOfFlat(flat);
      const std::size_t s = flat - plan.starterOffset[r];
      const Race& race = world.races[r];
      trainer = race.starters[s].trainer;
      jockey = race.starters[s].jockey;
      last = WithEntry(race.HeaderKey(), static_cast<unsigned>(s + 1));
    }
    // Each explicit value overrides its own default only, so a horse can have a set trainer and
    // still take its jockey from its newest start.
    plan.horseLastRace[i] = h.lastRace.value_or(last);
    plan.horseTrainer[i] = h.trainer.value_or(trainer);
    plan.horseJockey[i] = h.jockey.value_or(jockey);
    // Sized by the highest number, not by the count: horses 5 and 9 alone need 10 records. The
    // starting value 1 covers a world without horses.
    plan.horseMapRecords = std::max(plan.horseMapRecords, h.number + 1);
  }

  plan.horseOrder = RunOrder(
      world.horses,
      [&](std::uint32_t a, std::uint32_t b) {
        return std::memcmp(plan.horsePackedNames[a].data(), plan.horsePackedNames[b].data(), 16) <
               0;
      },
      plan.horseMainCount);
  plan.horseAddedCount = static_cast<std::uint32_t>(n) - plan.horseMainCount;
}

// Serves both trainers and jockeys, and reads the horse fields of the plan that PlanHorses has
// filled.
void PlanPersons(const World& world, const WriteOptions& options, bool trainers, PersonPlan& plan,
                 const WorldPlan& horses) {
  const std::vector<Person>& people = trainers ? world.trainers : world.jockeys;
  const char* kind = trainers ? "trainer" : "jockey";
  const std::uint16_t mask = trainers ? 0x7FFF : 0x3FFF;
  const char* listFile = trainers ? "Barn.IDX" : "Jock.IDX";
  const std::size_t n = people.size();

  std::vector<std::int32_t> indexOfNumber(mask + 1u, -1);
  plan.packedNames.assign(n, {});
  plan.mapRecords = 1;
  for (std::size_t i = 0; i < n; ++i) {
    const Person& p = people[i];
    const std::string who =
        std::string(kind) + " " + std::to_string(i) + " (number " + std::to_string(p.number) + ")";
    if (p.number == 0 || p.number > mask) {
      throw WriterError(who + ": " + kind + " numbers are 1.." + std::to_string(mask));
    }
    // Flags may use only bit 15 for trainers, and bits 14 and 15 for jockeys; a lower bit would
    // change the number itself.
    if (p.storedFlags & mask) {
      throw WriterError(who + ": stored flags must lie outside the number mask");
    }
    if (indexOfNumber[p.number] >= 0) {
      throw WriterError(who + ": number " + std::to_string(p.number) + " is used twice");
    }
    indexOfNumber[p.number] = static_cast<std::int32_t>(i);
    plan.packedNames[i] = PackName(p.name, kPersonNameChars, kPersonNameBytes, who);
    plan.mapRecords = std::max<std::uint32_t>(plan.mapRecords, p.number + 1u);
  }

  std::uint32_t mainCount = 0;
  plan.order = RunOrder(
      people,
      [&](std::uint32_t a, std::uint32_t b) { return plan.packedNames[a] < plan.packedNames[b]; },
      mainCount);
  // The counts fit 16 bits because numbers are unique and at most 0x7FFF, so there can be no more
  // people than that.
  plan.mainCount = static_cast<std::uint16_t>(mainCount);
  plan.addedCount = static_cast<std::uint16_t>(n - mainCount);

  plan.lists.assign(n, {});
  for (std::size_t i = 0; i < n; ++i) {
    if (people[i].horses) plan.lists[i] = *people[i].horses;
  }
  // Adds each horse to the list of the person its record names, in World::horses order. Number 0
  // and numbers without a person are skipped, and an explicit list is left exactly as given.
  for (std::size_t h = 0; h < world.horses.size(); ++h) {
    const std::uint16_t number = trainers ? horses.horseTrainer[h] : horses.horseJockey[h];
    if (number == 0 || indexOfNumber[number] < 0) continue;
    const auto i = static_cast<std::size_t>(indexOfNumber[number]);
    if (people[i].horses) continue;
    if (options.listsSinceDay != 0) {
      // The day comes from the resolved last race, so an explicit Horse::lastRace decides here,
      // even over the horse's real starts.
      const Key last = horses.horseLastRace[h];
      if (last == kNoRaceKey || DayOfKey(last) < options.listsSinceDay) continue;
    }
    plan.lists[i].push_back(world.horses[h].number);
  }

  std::uint64_t records = 1;  // record 0 holds a ListCount of 0 for numbers without a person
  // Each person takes one record plus one per horse, even with an empty list: two people with 3
  // and 0 horses need 1 + 4 + 1 = 6 records.
  for (const auto& list : plan.lists) records += 1 + list.size();
  if (records > kListRecordLimit) {
    throw WriterError(std::string(listFile) + ": the horse lists need " + std::to_string(records) +
                      " records; record numbers are read as 16 bits, so at most 65536 fit");
  }
}

}  // namespace

// PlanPersons gets the same plan twice, once as the part to fill and once to read. It reads only
// the horse results, which neither call changes.
WorldPlan PlanWorld(const World& world, const WriteOptions& options) {
  WorldPlan plan;
  CheckRaces(world);
  std::vector<std::int64_t> newestStarter;
  PlanCharts(world, options, plan, newestStarter);
  PlanHorses(world, plan, newestStarter);
  PlanPersons(world, options, true, plan.trainers, plan);
  PlanPersons(world, options, false, plan.jockeys, plan);
  return plan;
}

}  // namespace hoofline::dbwriter
