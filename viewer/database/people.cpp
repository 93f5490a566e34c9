#include "viewer/database/people.h"

#include <algorithm>
#include <optional>

#include "viewer/database/byte_order.h"
#include "viewer/database/horses.h"
#include "viewer/database/utilities.h"

namespace hoofline {

const PersonStoreKind kJockeyKind{"jockey.IDX", "jockey.MAP",      "Jock.MAP",
                                  "Jock.IDX",   kJockeyNumberMask, 0x2000};
const PersonStoreKind kTrainerKind{"trainer.IDX", "trainer.MAP",      "Barn.MAP",
                                   "Barn.IDX",    kTrainerNumberMask, 0x4000};

namespace {
constexpr std::size_t kNameChars = 48;
constexpr std::size_t kSearchedChars = 16;
constexpr std::size_t kRecordsPerPage = 4096 / 32;  // IDX records in a page of memory
const std::string kNoName(kNameChars, '\x7F');
}  // namespace

void PersonStore::Open(const std::string& folder) {
  Open(DiskFolder(folder));
}

void PersonStore::Open(const DatabaseSource& source) {
  Close();
  folder_ = source.Folder();
  // All four are read at random, a record here and there: no read-around.
  constexpr auto kRandom = RecordFile::Access::Random;
  idx_.Open(source, kind_.idxName, 32, kRandom);
  map_.Open(source, kind_.mapName, 2, kRandom);
  map_.Header();
  const std::uint8_t* header = idx_.Header();
  mainCount_ = LoadLE16(header);
  addedCount_ = LoadLE16(header + 2);
  listIdx_.Open(source, kind_.listIdxName, 4, kRandom);
  listMap_.Open(source, kind_.listMapName, 4, kRandom);
  idxPageAsked_.reset();
  mapAsked_ = false;
  open_ = true;
}

void PersonStore::Close() {
  open_ = false;
  map_.Close();
  idx_.Close();
  listMap_.Close();
  listIdx_.Close();
}

bool PersonStore::IsOpen() const {
  return open_;
}

std::uint16_t PersonStore::MapRead(std::uint32_t number) const {
  const std::uint16_t v = LoadLE16(map_.Record(number));
  map_.CheckIntact();
  return v;
}

void PersonStore::Read(std::uint32_t n, PersonRecord& person) const {
  const std::uint8_t* record = idx_.Record(n);
  if (n == 0) return;
  // Only 32 of the field's 48 characters are decoded; the rest are blanks.
  person.Name.assign(kNameChars, ' ');
  UnpackNameInto(record, 30, kNameChars, person.Name.data());
  person.Number = LoadLE16(record + 30);
  idx_.CheckIntact();
}

PersonFound PersonStore::Find(const std::string& name) const {
  PersonFound result;
  if (name.empty()) return result;
  const std::string target = UpperText(name.substr(0, kSearchedChars));
  const std::size_t length = target.size();
  // Every probe is decoded here; the sentinels fill its first 16 characters.
  PersonRecord candidate;
  auto matches = [&] { return candidate.Name.compare(0, length, target) == 0; };

  auto compare = [&](std::int64_t p, Probe probe) -> int {
    if (probe == Probe::Inside) {
      if (trace_ != nullptr) trace_->positions.push_back(p);
      Read(static_cast<std::uint32_t>(p), candidate);
      return candidate.Name.compare(0, length, target);
    }
    // As in the horse search, the sentinels never match: a prefix of blanks must not find a
    // record outside the run.
    candidate.Name.replace(0, kSearchedChars, kSearchedChars, probe == Probe::Below ? ' ' : '\x7F');
    return probe == Probe::Below ? -1 : 1;
  };
  auto moved = [](std::int64_t) {};

  // Counts summed in 32 bits: a 16-bit sum could wrap the added run onto record 0.
  const SearchRun mainRun{1, mainCount_};
  const SearchRun addedRun{std::int64_t{mainCount_} + 1,
                           std::int64_t{mainCount_} + std::int64_t{addedCount_}};
  std::optional<std::int64_t> found = HalvingSearch(kind_.startValue, mainRun, compare, moved);
  std::int64_t runStart = RunStartValue(kind_.startValue, mainRun);
  if (!found) {
    found = HalvingSearch(kind_.startValue, addedRun, compare, moved);
    runStart = RunStartValue(kind_.startValue, addedRun);
  }
  if (!found) return result;

  const std::int64_t p = *found;
  result.record = static_cast<std::uint32_t>(p);
  // Ambiguity looks at the neighbours in record order only, across run ends but never past the
  // end of the file; the successor is checked up to the run's last reachable position.
  if (p > 1) {
    Read(static_cast<std::uint32_t>(p - 1), candidate);
    if (matches()) result.neighbourMatches = true;
  }
  if (p < 2 * runStart - 1 && static_cast<std::uint64_t>(p + 1) < idx_.RecordCount()) {
    Read(static_cast<std::uint32_t>(p + 1), candidate);
    if (matches()) result.neighbourMatches = true;
  }
  Read(result.record, result.person);
  return result;
}

std::string PersonStore::Name(std::uint32_t number) const {
  const std::uint32_t j = number & kind_.numberMask;
  if (j == 0) return kNoName;
  const std::uint16_t v = MapRead(j);
  if (v == 0) return kNoName;
  PersonRecord person;
  Read(v, person);
  return person.Name;
}

void PersonStore::NameInto(std::uint32_t number, std::size_t n, char* out) const {
  n = std::min(n, kNameChars);
  const std::uint32_t j = number & kind_.numberMask;
  const std::uint16_t v = j == 0 ? 0 : MapRead(j);
  if (v == 0) {
    std::fill_n(out, n, '\x7F');
    return;
  }
  // As Read: the first 32 characters decoded, the rest blanks.
  const std::uint8_t* record = idx_.Record(v);
  const std::size_t decoded = std::min<std::size_t>(n, 32);
  UnpackNameInto(record, 30, decoded, out);
  std::fill(out + decoded, out + n, ' ');
  idx_.CheckIntact();
}

void PersonStore::PrefetchName(std::uint32_t number) const {
  const std::uint32_t j = number & kind_.numberMask;
  if (j == 0 || j >= map_.RecordCount() || map_.Faulted() || idx_.Faulted()) return;
  const std::uint16_t v = LoadLE16(map_.Record(j));
  if (v == 0 || v >= idx_.RecordCount()) return;
  __builtin_prefetch(idx_.Record(v));
  const std::size_t page = v / kRecordsPerPage;
  if (idxPageAsked_[page]) return;  // the request is a system call even for a page in memory
  idx_.WillNeed(v, 1);
  idxPageAsked_[page] = true;
}

void PersonStore::PrefetchMap() const {
  if (mapAsked_) return;
  map_.WillNeed(0, std::int64_t{kind_.numberMask} + 1);
  mapAsked_ = true;
}

std::uint32_t PersonStore::ListMapRead(std::uint32_t number) const {
  const std::uint32_t v = LoadLE32(listMap_.Record(number));
  listMap_.CheckIntact();
  return v;
}

std::uint32_t PersonStore::ListIdxRead(std::uint32_t n) const {
  const std::uint32_t v = LoadLE32(listIdx_.Record(n));
  listIdx_.CheckIntact();
  return v;
}

std::vector<std::uint32_t> PersonStore::HorseList(std::uint32_t number) const {
  const std::uint32_t start = ListMapRead(number) & 0xFFFFu;
  const std::uint32_t count = ListIdxRead(start);
  const std::uint8_t* first = listIdx_.Records(std::int64_t{start} + 1, count);
  std::vector<std::uint32_t> horses(count);
  for (std::uint32_t i = 0; i < count; ++i) horses[i] = LoadLE32(first + std::size_t{4} * i);
  listIdx_.CheckIntact();
  return horses;
}

std::uint32_t PersonStore::HorseCount(std::uint32_t number) const {
  const std::uint32_t start = ListMapRead(number) & 0xFFFFu;
  const std::uint32_t count = ListIdxRead(start);
  (void)listIdx_.Records(std::int64_t{start} + 1, count);  // the check HorseList makes
  return count;
}

}  // namespace hoofline
