#pragma once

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
  std::uint16_t numberMask;  // 0x3FFF / 0x7FFF
  std::uint16_t startValue;  // 0x2000 / 0x4000
};

// The shared body of modules _Jockeys and _Trainers. The named operations of each store are in
// Jockeys and Trainers below.
class PersonStore {
 public:
  explicit PersonStore(const PersonStoreKind& kind) : kind_(kind) {}

  void Open(const std::string& folder);
  void Open(const DatabaseSource& source);
  void Close();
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
  std::uint16_t Find(const std::string& name);             // bit 15: a neighbour matches
  std::string Name(std::uint32_t number);                  // 48 chars, or 48 x code 127
  // The first n (at most 48) characters of Name (number) written at out, for report columns:
  // decodes only those and leaves SharedPerson as it was.
  void NameInto(std::uint32_t number, std::size_t n, char* out) const;
  std::uint32_t ListMapRead(std::uint32_t number) const;  // ListStart
  std::uint32_t ListIdxRead(std::uint32_t n) const;       // ListCount or a Horse
  const PersonRecord& SharedPerson() const { return shared_; }
  // The horse list of person `number`: ListIdxRead (S + 1) .. (S + N), S the low 16 bits of
  // ListMapRead (number) and N = ListIdxRead (S); the whole list is checked against the file.
  std::vector<std::uint32_t> HorseList(std::uint32_t number) const;

  const std::string& Folder() const { return folder_; }
  // Lists the IDX positions every later search reads for its probes (nullptr: no listing).
  void SetSearchTrace(SearchTrace* trace) { trace_ = trace; }

  static constexpr std::uint16_t kAmbiguous = 0x8000;

 private:
  PersonStoreKind kind_;
  RecordFile idx_, map_, listMap_, listIdx_;
  std::string folder_;
  std::uint16_t mainCount_ = 0;
  std::uint16_t addedCount_ = 0;
  PersonRecord shared_;
  bool open_ = false;
  SearchTrace* trace_ = nullptr;
};

extern const PersonStoreKind kJockeyKind;
extern const PersonStoreKind kTrainerKind;

class Jockeys : public PersonStore {
 public:
  Jockeys() : PersonStore(kJockeyKind) {}
  void JockeyOpen(const std::string& folder) { Open(folder); }
  void JockeyOpen(const DatabaseSource& source) { Open(source); }
  void JockeyClose() { Close(); }
  std::uint16_t JockeyMapRead(std::uint32_t j) const { return MapRead(j); }
  void JockeyRead(std::uint32_t n, PersonRecord& p) const { Read(n, p); }
  std::uint16_t JockeyFind(const std::string& name) { return Find(name); }
  std::string JockeyName(std::uint32_t number) { return Name(number); }
  void JockeyNameInto(std::uint32_t number, std::size_t n, char* out) const {
    NameInto(number, n, out);
  }
  std::uint32_t JockMapRead(std::uint32_t j) const { return ListMapRead(j); }
  std::uint32_t JockIdxRead(std::uint32_t n) const { return ListIdxRead(n); }
};

class Trainers : public PersonStore {
 public:
  Trainers() : PersonStore(kTrainerKind) {}
  void TrainerOpen(const std::string& folder) { Open(folder); }
  void TrainerOpen(const DatabaseSource& source) { Open(source); }
  void TrainerClose() { Close(); }
  std::uint16_t TrainerMapRead(std::uint32_t t) const { return MapRead(t); }
  void TrainerRead(std::uint32_t n, PersonRecord& p) const { Read(n, p); }
  std::uint16_t TrainerFind(const std::string& name) { return Find(name); }
  std::string TrainerName(std::uint32_t number) { return Name(number); }
  void TrainerNameInto(std::uint32_t number, std::size_t n, char* out) const {
    NameInto(number, n, out);
  }
  std::uint32_t BarnMapRead(std::uint32_t t) const { return ListMapRead(t); }
  std::uint32_t BarnIdxRead(std::uint32_t n) const { return ListIdxRead(n); }
};

}  // namespace hoofline
