/*
 * Writes small racing-database files as raw bytes, and patches existing ones, on disk or in a
 * MemoryDatabase. The Put functions append integers in a fixed byte order. WriteCharts,
 * WriteHorses and WritePeople use them to build an index together with its map, so that the record
 * numbers in the map match positions in the index. Finished files go through WriteFile to
 * FilesTarget::Write, which picks folder or memory, while WriteSparseFile and the disk PatchFile
 * go straight to the file system.
 */
#include "raw_fixture.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include "viewer/database/database_names.h"

namespace hoofline::testing {

void FilesTarget::Write(const std::string& name, const Bytes& bytes) const {
  if (memory_ != nullptr) {
    memory_->Put(name, bytes);
    return;
  }
  // The folder and name are joined without a separator, so the folder must end in "/".
  std::ofstream out(folder_ + name, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  // A failed open leaves the stream in a failed state and turns the write into a no-op, so this
  // check reports it too.
  if (!out) throw std::runtime_error("cannot write " + folder_ + name);
}

void WriteFile(const FilesTarget& target, const std::string& name, const Bytes& bytes) {
  target.Write(name, bytes);
}

void WriteSparseFile(const std::string& folder, const std::string& name, std::uint64_t size) {
  const std::string path = folder + name;
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  // O_TRUNC has emptied the file, so ftruncate only extends it, and the new range reads as zeros.
  if (fd < 0 || ::ftruncate(fd, static_cast<off_t>(size)) != 0) {
    throw std::runtime_error("cannot write " + path);
  }
  ::close(fd);
}

void PatchFile(const std::string& folder, const std::string& name, std::uint64_t offset,
               const Bytes& bytes) {
  // Opening for both in and out keeps the contents and fails if the file does not exist. Unlike
  // the memory overload, a patch past the end is not refused here.
  std::fstream out(folder + name, std::ios::binary | std::ios::in | std::ios::out);
  out.seekp(static_cast<std::streamoff>(offset));
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot patch " + folder + name);
}

void PatchFile(MemoryDatabase& memory, const std::string& name, std::uint64_t offset,
               const Bytes& bytes) {
  const Bytes* found = memory.Find(name);
  // The offset is checked first so that the subtraction cannot wrap. With 10 bytes and offset 8, a
  // patch of 3 bytes is refused because only 2 remain.
  if (found == nullptr || offset > found->size() || bytes.size() > found->size() - offset)
    throw std::runtime_error("cannot patch " + name);
  // The stored bytes are const, so a patched copy replaces them under the same name.
  Bytes patched = *found;
  std::copy(bytes.begin(), bytes.end(), patched.begin() + static_cast<std::ptrdiff_t>(offset));
  memory.Put(name, std::move(patched));
}

// Bits above the low 16 are dropped: 0x1234 gives 34 12.
void PutLE16(Bytes& out, std::uint32_t v) {
  out.push_back(static_cast<std::uint8_t>(v));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
}
void PutLE32(Bytes& out, std::uint32_t v) {
  PutLE16(out, v & 0xFFFF);
  PutLE16(out, v >> 16);
}
void PutBE16(Bytes& out, std::uint32_t v) {
  out.push_back(static_cast<std::uint8_t>(v >> 8));
  out.push_back(static_cast<std::uint8_t>(v));
}
void PutBE32(Bytes& out, std::uint32_t v) {
  PutBE16(out, v >> 16);
  PutBE16(out, v & 0xFFFF);
}

namespace {

// Codes fit in five bits: 0 to 4 for the signs, 5 to 30 for A to Z, and 31 for 0x7F. Other
// characters, lower case included, throw.
unsigned CodeOf(char c) {
  switch (c) {
    case ' ':
      return 0;
    case '\'':
      return 1;
    case '-':
      return 2;
    case '.':
      return 3;
    case '@':
      return 4;
    case '\x7F':
      return 31;
    default:
      if (c >= 'A' && c <= 'Z') return static_cast<unsigned>(c - 'A') + 5;
      throw std::invalid_argument(std::string("not in the packed alphabet: ") + c);
  }
}

// A size below the current length would cut bytes off, so callers pass an end at or beyond what
// they have written.
void PadTo(Bytes& out, std::size_t size) {
  out.resize(size, 0);
}

}  // namespace

Bytes PackName(const std::string& name, std::size_t fieldBytes) {
  Bytes out(fieldBytes, 0);
  // Whole codes only: 16 bytes hold 25 and 30 bytes hold 48. A longer name is cut without an
  // error, and its remaining characters are not checked.
  const std::size_t codes = fieldBytes * 8 / 5;
  for (std::size_t k = 0; k < codes && k < name.size(); ++k) {
    const unsigned code = CodeOf(name[k]);
    for (unsigned b = 0; b < 5; ++b) {
      // Bits count from the top of byte 0, and a code may cross a byte boundary. In "AB", A is
      // 00101 in bits 0 to 4 and B is 00110 in bits 5 to 9, which gives 29 80 in hex.
      const std::size_t bit = 5 * k + b;
      if (code & (0x10u >> b)) out[bit / 8] |= static_cast<std::uint8_t>(0x80u >> (bit % 8));
    }
  }
  return out;
}

std::uint16_t RaceWordOf(unsigned track, unsigned race, unsigned entry) {
  // Track 65 becomes (1 << 1) | 1 = 3. Each part is masked to its width, so race 16 would turn
  // into race 0.
  const unsigned field = ((track & 0x3F) << 1) | ((track >> 6) & 1);
  return static_cast<std::uint16_t>((field << 9) | ((race & 0xF) << 5) | (entry & 0x1F));
}

RaceKey KeyOf(DayNumber day, unsigned track, unsigned race, unsigned entry) {
  return MakeRaceKey(day, RaceWordOf(track, race, entry));
}

std::vector<std::uint32_t> WriteCharts(const FilesTarget& folder, const std::vector<RaceSpec>& main,
                                       const std::vector<RaceSpec>& added) {
  Bytes map;
  PutLE32(map, static_cast<std::uint32_t>(main.size()));
  PutLE32(map, static_cast<std::uint32_t>(added.size()));
  Bytes idx(32, 0xEE);  // record 0: not read
  std::vector<std::uint32_t> headers;
  auto writeRace = [&](const RaceSpec& race) {
    // Blocks are padded to whole 32-byte records, so this division is exact. With two starters,
    // the first race takes records 1 to 5 and the next header is record 6.
    const auto header = static_cast<std::uint32_t>(idx.size() / 32);
    headers.push_back(header);
    PutBE32(map, race.key);
    PutLE32(map, header);
    const unsigned n = race.starters;
    // The last two rounds match neither branch below, so those records hold only their key and
    // zeros.
    for (unsigned e = 0; e < n + 3; ++e) {
      const std::size_t at = idx.size();
      // The OR works because race.key has entry index 0. Up to 29 starters, e stays within the
      // five entry bits.
      PutBE32(idx, race.key | e);
      if (e == 0) {           // RaceHeader
        PutLE16(idx, 1320);   // Distance: 6 furlongs
        idx.push_back(0x04);  // SurfaceCondition
        idx.push_back(124);   // Variant
        PadTo(idx, at + 26);
        PutLE16(idx, 7000 + race.key % 100);  // WinningTime
        idx.push_back(static_cast<std::uint8_t>(n));
        idx.push_back(120);
      } else if (e <= n) {  // StarterRecord
        PutBE32(idx, kNoRace);
        PutLE32(idx, 1000 + e);
        PutLE16(idx, 0x8000 | e);
        PutLE16(idx, 0xC000 | e);
        PadTo(idx, at + 26);
        idx.push_back(static_cast<std::uint8_t>(e));
        idx.push_back(static_cast<std::uint8_t>(4 * e));
      }
      PadTo(idx, at + 32);
    }
  };
  for (const RaceSpec& race : main) writeRace(race);
  for (const RaceSpec& race : added) writeRace(race);
  WriteFile(folder, "CHART.MAP", map);
  WriteFile(folder, "CHART.IDX", idx);
  return headers;
}

void WriteChartMap(const FilesTarget& folder, std::uint32_t mainCount, std::uint32_t addedCount,
                   const std::vector<std::pair<RaceKey, std::uint32_t>>& records) {
  Bytes map;
  PutLE32(map, mainCount);
  PutLE32(map, addedCount);
  // The counts above are written as given, not taken from records, so a test can make them
  // disagree.
  for (const auto& [key, raceRecord] : records) {
    PutBE32(map, key);
    PutLE32(map, raceRecord);
  }
  WriteFile(folder, "CHART.MAP", map);
  WriteFile(folder, "CHART.IDX", Bytes(32, 0));
}

void WriteHorses(const FilesTarget& folder, const std::vector<HorseSpec>& main,
                 const std::vector<HorseSpec>& added) {
  Bytes idx;
  PutLE32(idx, static_cast<std::uint32_t>(main.size()));
  PutLE32(idx, static_cast<std::uint32_t>(added.size()));
  PadTo(idx, 32);
  std::int32_t largest = 0;
  std::vector<std::pair<std::int32_t, std::uint32_t>> mapEntries;
  auto writeHorse = [&](const HorseSpec& horse) {
    mapEntries.emplace_back(horse.number, static_cast<std::uint32_t>(idx.size() / 32));
    largest = std::max(largest, horse.number);
    const Bytes name = PackName(horse.name, 16);
    idx.insert(idx.end(), name.begin(), name.end());
    PutLE32(idx, static_cast<std::uint32_t>(horse.number));
    PutBE32(idx, horse.lastRace);
    PutLE16(idx, horse.trainer);
    PutLE16(idx, horse.jockey);
    // These three bytes and the year byte bring the record to 32: 16 + 4 + 4 + 2 + 2 + 3 + 1.
    idx.insert(idx.end(), 3, 0);
    idx.push_back(horse.foaled);
  };
  for (const HorseSpec& horse : main) writeHorse(horse);
  for (const HorseSpec& horse : added) writeHorse(horse);
  // Unused numbers keep entry 0, the header record. Numbers must not be negative, since they index
  // the map directly.
  Bytes map(4 * static_cast<std::size_t>(largest + 1), 0);
  // If a number occurs twice, the later horse wins, so the added run overrides the main run.
  for (const auto& [number, record] : mapEntries) {
    Bytes entry;
    PutLE32(entry, record);
    std::copy(entry.begin(), entry.end(), map.begin() + 4 * number);
  }
  WriteFile(folder, "HORSE.IDX", idx);
  WriteFile(folder, "HORSE.MAP", map);
}

// The mask strips high bits before a number is used as an index: 0x4005 & 0x3FFF is 5.
const PersonFiles kJockeyFiles{"jockey.IDX", "jockey.MAP", "Jock.MAP", "Jock.IDX", 0x3FFF};
const PersonFiles kTrainerFiles{"trainer.IDX", "trainer.MAP", "Barn.MAP", "Barn.IDX", 0x7FFF};

void WritePeople(const FilesTarget& folder, const PersonFiles& files,
                 const std::vector<PersonSpec>& main, const std::vector<PersonSpec>& added) {
  Bytes idx;
  PutLE16(idx, static_cast<std::uint32_t>(main.size()));
  PutLE16(idx, static_cast<std::uint32_t>(added.size()));
  PadTo(idx, 32);
  std::vector<const PersonSpec*> all;
  all.reserve(main.size() + added.size());
  for (const PersonSpec& p : main) all.push_back(&p);
  for (const PersonSpec& p : added) all.push_back(&p);
  unsigned largest = 0;
  for (const PersonSpec* p : all) largest = std::max<unsigned>(largest, p->number & files.mask);

  Bytes map(2 * (largest + 1), 0);
  Bytes listMap(4 * (largest + 1), 0);
  Bytes listIdx(4, 0);  // record 0: not a list
  for (std::size_t i = 0; i < all.size(); ++i) {
    const PersonSpec& p = *all[i];
    const Bytes name = PackName(p.name, 30);
    idx.insert(idx.end(), name.begin(), name.end());
    PutLE16(idx, p.number);
    const unsigned j = p.number & files.mask;
    // Record 0 is the header, so person i is record i + 1, stored low byte first.
    map[2 * j] = static_cast<std::uint8_t>(i + 1);
    map[2 * j + 1] = static_cast<std::uint8_t>((i + 1) >> 8);
    // Lists are addressed in 4-byte units. For horses {3, 2} and then {1}, the file holds 0, 2, 3,
    // 2, 1, 1, and the lists start at 1 and 4.
    const auto start = static_cast<std::uint32_t>(listIdx.size() / 4);
    Bytes s;
    PutLE32(s, start);
    std::copy(s.begin(), s.end(), listMap.begin() + 4 * j);
    PutLE32(listIdx, static_cast<std::uint32_t>(p.horses.size()));
    for (std::uint32_t h : p.horses) PutLE32(listIdx, h);
  }
  WriteFile(folder, files.idx, idx);
  WriteFile(folder, files.map, map);
  WriteFile(folder, files.listMap, listMap);
  WriteFile(folder, files.listIdx, listIdx);
}

// The parts must agree when edited: each person's list names the horses that carry that person's
// number, and ALPHA's last race is entry 1 of the third race. Horses and people are listed in name
// order.
void WriteSmallDatabase(const FilesTarget& folder) {
  WriteCharts(folder, {{KeyOf(16442, 2, 1)}, {KeyOf(16442, 2, 2)}, {KeyOf(16443, 5, 1)}}, {});
  WriteHorses(folder,
              {{"ALPHA", 3, KeyOf(16443, 5, 1, 1), 1, 1, 0x8A},
               {"BRAVO", 1, kNoRace, 2, 2, 10},
               {"CHARLIE", 2, kNoRace, 1, 2, 12}},
              {});
  WritePeople(folder, kTrainerFiles, {{"ADAMS", 1, {3, 2}}, {"BAKER", 2, {1}}}, {});
  WritePeople(folder, kJockeyFiles, {{"CRUZ", 1, {3}}, {"DIAZ", 2, {1, 2}}}, {});
}

std::string InFolder(const std::string& folder, const std::string& message) {
  return FolderForMessages(folder) + ": " + message;
}

}  // namespace hoofline::testing
