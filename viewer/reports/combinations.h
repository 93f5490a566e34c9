#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "viewer/database/race_key.h"
#include "viewer/database/records.h"
#include "viewer/reports/combo_careers.h"

namespace hoofline {

struct Database;

// Whose horses a combination list shows: a trainer's (each with its jockey) or a jockey's (each
// with its trainer).
enum class ComboKind { Trainer, Jockey };

// The four parallel item tables. Slot 0 is the blank template; items occupy slots 1..Count() in
// list order, and line k-1 of the list shows ComboText slot k. The tables grow with the list,
// so a person with more than 255 horses gets every one of them.
struct ComboTables {
  std::vector<std::string> ComboText{std::string()};
  std::vector<RaceKey> ComboRace{0};         // the horse's LastRace, as stored
  std::vector<std::uint16_t> ComboHuman{0};  // ComboHumanNumber of the partner's number
  std::vector<std::int32_t> ComboHorse{0};   // ComboHorseNumber of the horse's number
  // What the filters and statistics read of each item; it travels with the item's slot.
  std::vector<ComboFacts> Facts{ComboFacts{}};

  int Count() const { return static_cast<int>(ComboText.size()) - 1; }
  void Clear();  // back to the blank slot 0 alone
  void Add(const std::string& text, RaceKey race, std::uint16_t human, std::int32_t horse,
           const ComboFacts& facts = {});
  void Exchange(int i, int j);  // slots i and j in all the tables
  // Slot k := the item that was in slot order[k] (order[0] = 0), in all the tables.
  void Permute(const std::vector<int>& order);
};

// What the tables keep of the partner's stored number: its low 15 bits, for a jockey partner
// as for a trainer.
constexpr std::uint16_t ComboHumanNumber(std::uint16_t stored) {
  return static_cast<std::uint16_t>(stored & 0x7FFFu);
}
// What the tables keep of a horse number: its low 24 bits.
constexpr std::int32_t ComboHorseNumber(std::int64_t horse) {
  return static_cast<std::int32_t>(horse & 0xFFFFFF);
}

// The combination window's texts for one list.
struct ComboCaptions {
  std::string Caption;         // "Trainer =  " + the chosen row's 16-character name
  std::string HumanLabel;      // "Trainer Combos" / "Jockey Combos"
  std::string HumanName;       // the 16-character name
  std::string HumanCheckBox;   // the partner: "Jockey" / "Trainer"
  std::string RadioSortItem1;  // the same as HumanCheckBox
};
ComboCaptions CombinationCaptions(ComboKind kind, const std::string& personName);

// Columns 1..2: (CurrentYear - 1980 - (Foaled and 0x7F)) in 8 bits, right-aligned. An age of
// three digits (a foaling year after CurrentYear wraps round) cannot fit: the two columns keep
// its first two digits, so that every later column of the line stays in place.
std::string ComboAgeText(std::uint16_t currentYear, std::uint8_t foaled);
// Columns 45..60: ShortDayText, "-", race number, track code, blank, entry index right-aligned.
std::string ComboLastStartText(RaceKey lastRace);
// The 60-character line of one horse. `partnerName` is the partner's 48-character name as the
// store gives it (48 characters of code 127 for an unknown partner, which stay as they are).
std::string ComboLine(const HorseRecord& horse, const std::string& partnerName,
                      std::uint16_t currentYear);
// The line of a listed horse that the horse store has no record for: blank age, name and last
// start, and the unknown-partner mark in the partner columns.
std::string MissingHorseLine();

inline constexpr int kComboLineWidth = 60;
inline constexpr int kPreselectionLimit = 23;

// The line selected when the list opens (0-based): the marked horse's line when the current
// horse is listed (mark = its 1-based item, the last one when listed twice), else the middle
// line, at most line 23; -1 for an empty list.
int ComboPreselection(int count, int mark);

struct Combinations {
  ComboKind kind = ComboKind::Trainer;
  std::uint16_t person = 0;  // the trainer or jockey whose horses these are
  ComboTables tables;
  // The listed horses' careers, newest start first, each horse's a run of this table
  // (ComboFacts::firstStart, startCount); empty until WalkComboCareers has run.
  std::vector<CareerStart> careers;
  int mark = 0;          // 1-based item of the current horse, 0 when it is not listed
  int preselected = -1;  // ComboPreselection(count, mark)
};

// Builds the list of `person` (a trainer or jockey number): one item per horse of the person's
// horse list (Barn or Jock files), in list order. A horse without a record in the horse store
// gets MissingHorseLine(), no race (kNoRace), partner 0 and its listed number. Store errors
// (DatabaseError) pass through.
Combinations BuildCombinations(Database& db, ComboKind kind, std::uint16_t person,
                               std::int32_t currentHorse, std::uint16_t currentYear);

}  // namespace hoofline
