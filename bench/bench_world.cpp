/*
 * Builds each file as a byte buffer in memory and saves it whole; CHART.IDX alone gets a length
 * and no content. The races come first, because every horse record copies a race key back out of
 * the CHART.MAP buffer. Names are sorted before they are packed, so records lie in name order, and
 * trainer.MAP and jockey.MAP lead from a person's number to that place. The generators have fixed
 * seeds and are used through plain remainders, which keeps the output repeatable.
 */
#include "bench_world.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <random>
#include <stdexcept>
#include <vector>

namespace hoofline::bench {

namespace {

using Bytes = std::vector<std::uint8_t>;

void Save(const std::string& folder, const char* name, const Bytes& bytes) {
  std::ofstream out(folder + name, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  // A failed open leaves the stream in a failed state too, so this one check covers both opening
  // and writing.
  if (!out) throw std::runtime_error(std::string("cannot write ") + folder + name);
}

void SaveSparse(const std::string& folder, const char* name, std::uint64_t size) {
  const std::string path = folder + name;
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  // Growing an empty file with ftruncate makes it read as zeros without any data being written.
  if (fd < 0 || ::ftruncate(fd, static_cast<off_t>(size)) != 0) {
    throw std::runtime_error("cannot write " + path);
  }
  ::close(fd);
}

void LE16(Bytes& out, std::uint32_t v) {
  out.push_back(static_cast<std::uint8_t>(v));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
}
void LE32(Bytes& out, std::uint32_t v) {
  LE16(out, v & 0xFFFF);
  LE16(out, v >> 16);
}
void BE32(Bytes& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

// Five bits a character, most significant first: blank 0, A..Z 5..30.
void Pack(Bytes& out, const std::string& name, std::size_t fieldBytes) {
  const std::size_t at = out.size();
  out.resize(at + fieldBytes, 0);
  // A character is stored only if all its five bits fit: 16 bytes take 25 characters, the rest is
  // dropped. "BA" gives codes 6 and 5, bits 00110 00101, so the bytes 0x31 0x40. Blank is the
  // lowest code and also the filler, so packed fields compare bytewise in the order of the names.
  for (std::size_t k = 0; k < name.size() && 5 * k + 5 <= 8 * fieldBytes; ++k) {
    const unsigned code = name[k] == ' ' ? 0u : static_cast<unsigned>(name[k] - 'A') + 5;
    for (unsigned b = 0; b < 5; ++b) {
      const std::size_t bit = 5 * k + b;
      if (code & (0x10u >> b)) out[at + bit / 8] |= static_cast<std::uint8_t>(0x80u >> (bit % 8));
    }
  }
}

// Distinct pronounceable names, sorted.
std::vector<std::string> MakeNames(std::uint32_t count, std::size_t maxLength, std::uint32_t seed) {
  static const char* const kSyllables[] = {"BA", "RO", "KI", "NE",  "SU",   "TA",   "LO",  "MI",
                                           "DE", "VA", "ZO", "PRI", "STAR", "GOLD", "RUN", "WIND"};
  std::mt19937 random(seed);
  std::vector<std::string> names;
  names.reserve(count);
  for (std::uint32_t i = 0; i < count; ++i) {
    std::string name;
    const unsigned words = 1 + random() % 2;
    for (unsigned w = 0; w < words; ++w) {
      if (w > 0) name += ' ';
      for (unsigned s = 0, n = 2 + random() % 2; s < n; ++s) name += kSyllables[random() % 16];
    }
    // A suffix made from the index keeps every name distinct.
    name += ' ';
    // Lowest digit first: index 27 gives "BBAA". Four letters tell 456,976 indexes apart; a larger
    // count could repeat a suffix.
    for (std::uint32_t v = i, k = 0; k < 4; ++k, v /= 26) name += static_cast<char>('A' + v % 26);
    // Cut from the front, since the suffix at the end is what makes the name unique.
    if (name.size() > maxLength) name.erase(0, name.size() - maxLength);
    if (name.front() == ' ') name.front() = 'X';
    names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

void WritePeople(const std::string& folder, const char* idxName, const char* mapName,
                 const char* listMapName, const char* listIdxName, std::uint32_t count,
                 std::uint32_t horses, std::uint32_t seed) {
  const std::vector<std::string> names = MakeNames(count, 20, seed);
  Bytes idx, map, listMap, listIdx;
  // The count and the record positions below are 16-bit, so `count` must not exceed 65,535.
  LE16(idx, count);
  LE16(idx, 0);
  idx.resize(32, 0);
  map.resize(2 * (count + 1), 0);
  listMap.resize(4 * (count + 1), 0);
  // Entry 0 is a filler, so no list starts at 0 and a zero in the list map can stand for a person
  // without one.
  LE32(listIdx, 0);
  std::mt19937 random(seed);
  for (std::uint32_t i = 0; i < count; ++i) {
    // Each number comes up once as long as `count` is not a multiple of the prime 7919. With
    // 20,000 people, i = 3 gives 23757 % 20000 + 1 = 3758.
    const std::uint32_t number = 1 + (i * 7919u) % count;  // numbers in no particular order
    Pack(idx, names[i], 30);
    LE16(idx, number);
    map[2 * number] = static_cast<std::uint8_t>(i + 1);
    map[2 * number + 1] = static_cast<std::uint8_t>((i + 1) >> 8);
    // Horse lists for a few people only: Jock.IDX and Barn.IDX hold at most 65536 records.
    if (listIdx.size() / 4 + 40 < 65536 && i % 8 == 0) {
      const auto start = static_cast<std::uint32_t>(listIdx.size() / 4);
      for (int b = 0; b < 4; ++b)
        listMap[4 * number + b] = static_cast<std::uint8_t>(start >> (8 * b));
      const unsigned n = 5 + random() % 30;
      LE32(listIdx, n);
      for (unsigned k = 0; k < n; ++k) LE32(listIdx, 1 + random() % horses);
    }
  }
  Save(folder, idxName, idx);
  Save(folder, mapName, map);
  Save(folder, listMapName, listMap);
  Save(folder, listIdxName, listIdx);
}

}  // namespace

void WriteBenchWorld(const std::string& folder, const BenchWorldSize& size) {
  // Races: per day, 100 tracks (track fields 2..101 in key order) with 14 races each.
  constexpr unsigned kTracks = 100, kRacesPerTrack = 14, kRecordsPerRace = 13;
  Bytes map;
  map.reserve(8 * (std::size_t{size.races} + 1));
  // The loop below writes both runs in one ascending sequence, so the last `addedRaces` entries
  // form the added run. `addedRaces` must not exceed `races`, or this count wraps.
  LE32(map, size.races - size.addedRaces);
  LE32(map, size.addedRaces);
  for (std::uint32_t i = 0; i < size.races; ++i) {
    const std::uint32_t day = 15000 + i / (kTracks * kRacesPerTrack);
    const std::uint32_t field = 2 + (i / kRacesPerTrack) % kTracks;
    const std::uint32_t race = 1 + i % kRacesPerTrack;
    // Big-endian, so that keys compare bytewise as they do as numbers. Race i = 1415 has day
    // 15001, field 3 and race 2, giving 0x3A990640 and first record 18396.
    BE32(map, (day << 16) | (field << 9) | (race << 5));
    LE32(map, 1 + kRecordsPerRace * i);
  }
  Save(folder, "CHART.MAP", map);
  // One record precedes the races, as their numbering starts at 1. The default size gives
  // 624,000,032 bytes; the 64-bit product leaves room for more races.
  SaveSparse(folder, "CHART.IDX", (1 + std::uint64_t{kRecordsPerRace} * size.races) * 32);

  const std::vector<std::string> names = MakeNames(size.horses, 24, 1);
  Bytes idx, horseMap;
  idx.reserve(32 * (std::size_t{size.horses} + 1));
  LE32(idx, size.horses);
  LE32(idx, 0);
  idx.resize(32, 0);
  horseMap.resize(4 * (std::size_t{size.horses} + 1), 0);
  std::mt19937 random(2);
  for (std::uint32_t i = 0; i < size.horses; ++i) {
    const std::uint32_t number = 1 + (i * 104729u) % size.horses;
    Pack(idx, names[i], 16);
    LE32(idx, number);
    const std::uint32_t race = random() % size.races;
    // Reassembles the race's key from its four bytes after the 8-byte header. Its low five bits
    // are zero there and become 1 here: 0x3A990640 turns into 0x3A990641.
    BE32(idx, (map[8 + 8 * race] << 24 | map[9 + 8 * race] << 16 | map[10 + 8 * race] << 8 |
               map[11 + 8 * race]) |
                  1u);
    LE16(idx, 1 + random() % size.trainers);
    LE16(idx, 1 + random() % size.jockeys);
    // These three bytes and the one after them fill the record up to 32 bytes.
    idx.insert(idx.end(), 3, 0);
    idx.push_back(static_cast<std::uint8_t>(random() % 40));
    for (int b = 0; b < 4; ++b)
      horseMap[4 * number + b] = static_cast<std::uint8_t>((i + 1) >> (8 * b));
  }
  Save(folder, "HORSE.IDX", idx);
  Save(folder, "HORSE.MAP", horseMap);

  WritePeople(folder, "trainer.IDX", "trainer.MAP", "Barn.MAP", "Barn.IDX", size.trainers,
              size.horses, 3);
  WritePeople(folder, "jockey.IDX", "jockey.MAP", "Jock.MAP", "Jock.IDX", size.jockeys, size.horses,
              4);
}

}  // namespace hoofline::bench
