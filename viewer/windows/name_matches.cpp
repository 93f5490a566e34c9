/*
 * Finds the names that begin with a prefix in stores whose records form two separately sorted
 * runs, main and added. Both public functions build a compare and a name callback over their
 * store, ForEachRun works out the record ranges, and CollectRun appends the matches of each range
 * to one shared vector. Merged then puts the two runs into a single order and applies the limit.
 * The search relies on each run being sorted the way compare orders it.
 */
#include "viewer/windows/name_matches.h"

#include <algorithm>
#include <functional>

#include "viewer/database/horses.h"
#include "viewer/database/people.h"
#include "viewer/database/utilities.h"

namespace hoofline {
namespace {

constexpr std::size_t kHorseNameChars = 24;
constexpr std::size_t kPersonSearchedChars = 16;

// For text that is all blanks or empty the find gives npos, and npos + 1 wraps to 0, so the whole
// text is erased.
std::string TrimmedRight(std::string text) {
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

// One sorted run, records first..last. `compare(n)` orders record n's name, cut to the prefix's
// length, against the prefix; `name(n)` decodes it.
void CollectRun(std::int64_t first, std::int64_t last,
                const std::function<int(std::int64_t)>& compare,
                const std::function<std::string(std::int64_t)>& name, std::size_t limit,
                std::vector<NameMatch>& out) {
  // The first record that does not order before the prefix.
  std::int64_t low = first;
  // The upper bound is exclusive, so low ends at last + 1 when the whole run orders before the
  // prefix, and the walk below then takes nothing. An empty run, with last below first, skips both
  // loops.
  std::int64_t high = last + 1;
  while (low < high) {
    const std::int64_t middle = low + (high - low) / 2;
    if (compare(middle) < 0) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  // Each run gives no more than `limit` of the merged first matches.
  std::size_t taken = 0;
  for (std::int64_t n = low; n <= last && (limit == 0 || taken < limit) && compare(n) == 0; ++n) {
    out.push_back({name(n), n});
    ++taken;
  }
}

std::vector<NameMatch> Merged(std::vector<NameMatch> matches, std::size_t limit) {
  // Records with equal names keep the order they were collected in: main run before added run,
  // ascending record numbers within each.
  std::stable_sort(matches.begin(), matches.end(),
                   [](const NameMatch& a, const NameMatch& b) { return a.name < b.name; });
  if (limit != 0 && matches.size() > limit) matches.resize(limit);
  return matches;
}

// The runs of a store with main and added counts, kept inside the file's records 1..last.
void ForEachRun(std::int64_t main, std::int64_t added, std::int64_t records,
                const std::function<void(std::int64_t, std::int64_t)>& run) {
  main = std::max<std::int64_t>(main, 0);
  added = std::max<std::int64_t>(added, 0);
  // Names start at record 1, so with record 0 counted in, the highest usable number is records -
  // 1.
  const std::int64_t lastRecord = records - 1;
  run(1, std::min(main, lastRecord));
  // The added run starts after the stated main count even when the file is shorter. With main 10,
  // added 5 and 13 records the runs are 1..10 and 11..12.
  run(main + 1, std::min(main + added, lastRecord));
}

}  // namespace

std::vector<NameMatch> HorsesWithPrefix(const Horses& horses, const std::string& prefix,
                                        std::size_t limit) {
  const std::string target = UpperText(prefix).substr(0, kHorseNameChars);
  std::vector<NameMatch> matches;
  auto compare = [&](std::int64_t n) {
    const HorseRecord horse = horses.HorseRead(n);
    return ComparePackedName(horse.bytes.data(), 16, kHorseNameChars, target.size(), target);
  };
  auto name = [&](std::int64_t n) {
    const HorseRecord horse = horses.HorseRead(n);
    return TrimmedRight(UnpackName(horse.PackedName(), 16, kHorseNameChars, kHorseNameChars));
  };
  const auto records = static_cast<std::int64_t>(horses.IdxFile().RecordCount());
  ForEachRun(horses.MainCount(), horses.AddedCount(), records,
             [&](std::int64_t first, std::int64_t last) {
               CollectRun(first, last, compare, name, limit, matches);
             });
  return Merged(std::move(matches), limit);
}

std::vector<NameMatch> PeopleWithPrefix(const PersonStore& store, const std::string& prefix,
                                        std::size_t limit) {
  const std::string target = UpperText(prefix.substr(0, kPersonSearchedChars));
  std::vector<NameMatch> matches;
  // One buffer serves both callbacks, and each reads its record again before using it, so neither
  // depends on what the other left there.
  PersonRecord person;
  auto compare = [&](std::int64_t n) {
    store.Read(static_cast<std::uint32_t>(n), person);
    // Only the first target.size() characters of the name take part, so a longer name gives 0 when
    // it begins with the target.
    return person.Name.compare(0, target.size(), target);
  };
  auto name = [&](std::int64_t n) {
    store.Read(static_cast<std::uint32_t>(n), person);
    return TrimmedRight(person.Name);
  };
  const auto records = static_cast<std::int64_t>(store.IdxFile().RecordCount());
  ForEachRun(store.MainCount(), store.AddedCount(), records,
             [&](std::int64_t first, std::int64_t last) {
               CollectRun(first, last, compare, name, limit, matches);
             });
  return Merged(std::move(matches), limit);
}

}  // namespace hoofline
