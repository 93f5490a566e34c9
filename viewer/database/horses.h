#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "viewer/database/keyed_search.h"
#include "viewer/database/record_file.h"
#include "viewer/database/records.h"

namespace hoofline {

// Decodes n 5-bit codes (n at most 32) from the bytes of `text`, cut to maxLength characters.
// Code 0 blank, 1 ', 2 -, 3 ., 4 @, 5..30 A..Z, 31 the character of code 127.
std::string UnpackName(const std::string& text, std::size_t maxLength, std::size_t n);
std::string UnpackName(const std::uint8_t* bytes, std::size_t byteCount, std::size_t maxLength,
                       std::size_t n);
// The same decoding into out[0..n-1] (n at most 32), for the searches' inner loops.
void UnpackNameInto(const std::uint8_t* bytes, std::size_t byteCount, std::size_t n, char* out);
// Compares UnpackName (bytes, n, n) cut to `length` characters with `target` as strings of
// character codes (<0, 0, >0), decoding only up to the first difference.
int ComparePackedName(const std::uint8_t* bytes, std::size_t byteCount, std::size_t n,
                      std::size_t length, std::string_view target);

// What a name search of HORSE.IDX found.
struct HorseFound {
  std::int32_t record = 0;   // the name's HORSE.IDX position (above 0), or 0 when it is not there
  std::int32_t nearest = 0;  // not found: the last main-run position looked at (0 or above)
  HorseRecord horse;         // found: record `record`
};

// The horse files: HORSE.IDX (name-sorted horse records) and HORSE.MAP (horse number -> record).
class Horses {
 public:
  void HorseOpen(const std::string& folder);
  void HorseOpen(const DatabaseSource& source);
  void HorseClose();
  bool IsOpen() const;

  std::int32_t MainCount() const { return mainCount_; }
  std::int32_t AddedCount() const { return addedCount_; }
  const RecordFile& IdxFile() const { return idx_; }
  const RecordFile& MapFile() const { return map_; }

  std::int32_t HorseMapRead(std::int64_t h) const;
  HorseRecord HorseRead(std::int64_t n) const;
  // Halving search for a whole name (any letter case, at most 24 characters count) over the
  // main run, then the added run.
  HorseFound HorseFind(const std::string& name) const;
  // Horse h's record (HORSE.MAP record h names its HORSE.IDX record), or nothing when h has
  // none: a MAP entry of 0 or below, or h at or above kHorseLimit.
  std::optional<HorseRecord> HorseOf(std::int64_t h) const;
  // The 16 packed name bytes of horse h (not decoded), or "" when it has no record.
  std::string HorseName(std::int64_t h) const;

  const std::string& Folder() const { return folder_; }
  // Lists the HORSE.IDX positions every later search reads (nullptr: no listing).
  void SetSearchTrace(SearchTrace* trace) { trace_ = trace; }

  static constexpr std::int64_t kSearchStart = 0x40000;
  static constexpr std::int64_t kHorseLimit = 0x80000;  // horse numbers stay below this
  // Every 128th HORSE.IDX record (one 4 kB page of records) is a top level of the name search;
  // the search keeps the names of those it has read.
  static constexpr std::int64_t kCacheStride = 128;
  std::size_t CacheEntries() const { return nameCache_.size(); }

 private:
  using PackedNameBytes = std::array<std::uint8_t, 16>;
  // The packed name the search compares at HORSE.IDX position p: from the cache at a top level
  // once read there, else from the file.
  const std::uint8_t* NameAt(std::int64_t p) const;
  // Asks for the records around p ahead of the search's last levels, once for each page.
  void AskAround(std::int64_t p) const;
  // Asks for the pages of the two positions the search may probe after p, where the run holds
  // them, before p is read: a hint, once for each page.
  void AskChildren(std::int64_t p, const SearchRun& run) const;
  // Below the cached levels, asks the memory for the records the search may probe two levels
  // after p, reached with a step of `step`, so that each level's wait overlaps the next one's.
  void PrefetchAhead(std::int64_t p, std::int64_t step) const;

  RecordFile idx_;
  RecordFile map_;
  std::string folder_;
  std::int32_t mainCount_ = 0;
  std::int32_t addedCount_ = 0;
  bool open_ = false;
  SearchTrace* trace_ = nullptr;
  // Entry i: the packed name of record 128 x i, for every such position of the runs that the
  // file holds, filled as searches read them (a separate flag, since a blank name packs to 0).
  mutable std::vector<PackedNameBytes> nameCache_;
  mutable std::vector<std::uint8_t> nameCacheFilled_;
  // One flag a page of HORSE.IDX (128 records): already asked for since the file was opened.
  mutable std::vector<std::uint8_t> pageAsked_;
};

}  // namespace hoofline
