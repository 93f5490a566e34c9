#pragma once

#include <bitset>
#include <cstdint>
#include <string>
#include <vector>

#include "viewer/database/keyed_search.h"
#include "viewer/database/record_file.h"
#include "viewer/database/records.h"

namespace hoofline {

// What differs between the jockey store and the trainer store.
struct PersonStoreKind {
  const char* idxName;       // "jockey.IDX" / "trainer.IDX"
  const char* mapName;       // "jockey.MAP" / "trainer.MAP"
  const char* listMapName;   // "Jock.MAP" / "Barn.MAP"
  const char* listIdxName;   // "Jock.IDX" / "Barn.IDX"
  std::uint16_t numberMask;  // kJockeyNumberMask / kTrainerNumberMask
  std::uint16_t startValue;  // 0x2000 / 0x4000

  // A stored person number of this kind without its flag bits.
  std::uint16_t NumberOf(std::uint16_t stored) const {
    return static_cast<std::uint16_t>(stored & numberMask);
  }
};

// What a name search found: the IDX record of a name that begins with the text, or none.
struct PersonFound {
  std::uint32_t record = 0;       // 0: no name begins with the text
  bool neighbourMatches = false;  // the record just before or just after it begins with it too
  PersonRecord person;            // record `record` decoded (blank when none was found)
};

// The shared body of the jockey and trainer stores. Operations that code over either store
// uses are here; Jockeys and Trainers add the ones their callers name by store.
class PersonStore {
 public:
  explicit PersonStore(const PersonStoreKind& kind) : kind_(kind) {}

  bool IsOpen() const;

  std::uint16_t MainCount() const { return mainCount_; }
  std::uint16_t AddedCount() const { return addedCount_; }
  const PersonStoreKind& Kind() const { return kind_; }
  const RecordFile& IdxFile() const { return idx_; }
  const RecordFile& MapFile() const { return map_; }
  const RecordFile& ListMapFile() const { return listMap_; }
  const RecordFile& ListIdxFile() const { return listIdx_; }

  std::uint16_t MapRead(std::uint32_t number) const;       // record `number` of the MAP
  void Read(std::uint32_t n, PersonRecord& person) const;  // n = 0: person untouched
  // The halving search for the first 16 characters of `name` (any letter case) over the main
  // run, then the added run.
  PersonFound Find(const std::string& name) const;
  // Asks for the records a later NameInto (number) reads: the memory for both, and the disk for
  // the IDX page (once for each page while the file is open), so that a cold page is read while
  // other work goes on. A hint that changes no result and raises no error.
  void PrefetchName(std::uint32_t number) const;
  // Asks the disk, in one request, for the MAP records that person numbers reach (at most
  // 64 kB): every report reads a few of them. Made once while the file is open; a hint.
  void PrefetchMap() const;
  std::uint32_t ListMapRead(std::uint32_t number) const;  // ListStart
  std::uint32_t ListIdxRead(std::uint32_t n) const;       // ListCount or a Horse
  // The horse list of person `number`: ListIdxRead (S + 1) .. (S + N), S the low 16 bits of
  // ListMapRead (number) and N = ListIdxRead (S); the whole list is checked against the file.
  std::vector<std::uint32_t> HorseList(std::uint32_t number) const;
  // HorseList (number).size(), checked against the file as HorseList is, without reading the
  // horses: N alone, or the same DatabaseError for a list that does not fit the file.
  std::uint32_t HorseCount(std::uint32_t number) const;

  const std::string& Folder() const { return folder_; }
  // Lists the IDX positions every later search reads for its probes (nullptr: no listing).
  void SetSearchTrace(SearchTrace* trace) { trace_ = trace; }

 protected:
  void Open(const std::string& folder);
  void Open(const DatabaseSource& source);
  void Close();
  std::string Name(std::uint32_t number) const;  // 48 chars, or 48 x code 127
  // The first n (at most 48) characters of Name (number) written at out, for report columns:
  // decodes only those.
  void NameInto(std::uint32_t number, std::size_t n, char* out) const;

 private:
  PersonStoreKind kind_;
  RecordFile idx_, map_, listMap_, listIdx_;
  std::string folder_;
  std::uint16_t mainCount_ = 0;
  std::uint16_t addedCount_ = 0;
  bool open_ = false;
  SearchTrace* trace_ = nullptr;
  // The IDX pages (128 records) that PrefetchName has asked for, and whether the MAP has been;
  // a MAP entry names IDX record 65,535 at most.
  mutable std::bitset<65536 / 128> idxPageAsked_;
  mutable bool mapAsked_ = false;
};

extern const PersonStoreKind kJockeyKind;
extern const PersonStoreKind kTrainerKind;

class Jockeys : public PersonStore {
 public:
  Jockeys() : PersonStore(kJockeyKind) {}
  void JockeyOpen(const std::string& folder) { Open(folder); }
  void JockeyOpen(const DatabaseSource& source) { Open(source); }
  void JockeyClose() { Close(); }
  // The 48-character name of jockey `number` (masked to 14 bits), or 48 characters of code 127.
  std::string JockeyName(std::uint32_t number) const { return Name(number); }
  void JockeyNameInto(std::uint32_t number, std::size_t n, char* out) const {
    NameInto(number, n, out);
  }
};

class Trainers : public PersonStore {
 public:
  Trainers() : PersonStore(kTrainerKind) {}
  void TrainerOpen(const std::string& folder) { Open(folder); }
  void TrainerOpen(const DatabaseSource& source) { Open(source); }
  void TrainerClose() { Close(); }
  // The 48-character name of trainer `number` (masked to 15 bits), or 48 characters of code 127.
  std::string TrainerName(std::uint32_t number) const { return Name(number); }
  void TrainerNameInto(std::uint32_t number, std::size_t n, char* out) const {
    NameInto(number, n, out);
  }
};

}  // namespace hoofline
