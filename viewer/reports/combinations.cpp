/*
 * Builds the list of horses of one trainer or jockey, each row naming the horse's partner in the
 * other role and its last start. BuildCombinations reads the horse numbers from the person's
 * store, looks up each horse and adds a row to ComboTables. The tables are parallel: one index
 * means the same row in all five, so each change of order has to be applied to all of them.
 */
#include "viewer/reports/combinations.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "viewer/database/database_load.h"
#include "viewer/database/horses.h"
#include "viewer/database/people.h"
#include "viewer/database/tracks.h"
#include "viewer/database/utilities.h"
#include "viewer/reports/report_helpers.h"

namespace hoofline {

namespace {

constexpr std::size_t kNameColumns = 20;
constexpr std::size_t kPartnerColumns = 16;
constexpr char kUnknownChar = '\x7f';

}  // namespace

void ComboTables::Clear() {
  // Index 0 is a filler in each table, so that the rows added afterwards count from 1.
  ComboText.assign(1, std::string());
  ComboRace.assign(1, 0);
  ComboHuman.assign(1, 0);
  ComboHorse.assign(1, 0);
  Facts.assign(1, ComboFacts{});
}

void ComboTables::Add(const std::string& text, RaceKey race, std::uint16_t human,
                      std::int32_t horse, const ComboFacts& facts) {
  ComboText.push_back(text);
  ComboRace.push_back(race);
  ComboHuman.push_back(human);
  ComboHorse.push_back(horse);
  Facts.push_back(facts);
}

void ComboTables::Exchange(int i, int j) {
  std::swap(ComboText[i], ComboText[j]);
  std::swap(ComboRace[i], ComboRace[j]);
  std::swap(ComboHuman[i], ComboHuman[j]);
  std::swap(ComboHorse[i], ComboHorse[j]);
  std::swap(Facts[i], Facts[j]);
}

namespace {

template <typename T>
void PermuteTable(std::vector<T>& table, const std::vector<int>& order) {
  // Entry k of the order names the old index of the row that moves to k: 0, 3, 1, 2 puts old row 3
  // first and keeps the filler in place. Each index must occur exactly once, because elements are
  // moved out and a left-out one is lost.
  std::vector<T> moved;
  moved.reserve(table.size());
  for (const int from : order) moved.push_back(std::move(table[from]));
  table = std::move(moved);
}

}  // namespace

void ComboTables::Permute(const std::vector<int>& order) {
  PermuteTable(ComboText, order);
  PermuteTable(ComboRace, order);
  PermuteTable(ComboHuman, order);
  PermuteTable(ComboHorse, order);
  PermuteTable(Facts, order);
}

ComboCaptions CombinationCaptions(ComboKind kind, const std::string& personName) {
  ComboCaptions c;
  const bool trainer = kind == ComboKind::Trainer;
  c.Caption = (trainer ? "Trainer =  " : "Jockey =  ") + personName;
  c.HumanLabel = trainer ? "Trainer Combos" : "Jockey Combos";
  c.HumanName = personName;
  c.HumanCheckBox = trainer ? "Jockey" : "Trainer";
  c.RadioSortItem1 = c.HumanCheckBox;
  return c;
}

std::string ComboAgeText(std::uint16_t currentYear, std::uint8_t foaled) {
  // Only the low seven bits count as the year offset: 2005 with 20 gives 5. The result wraps to a
  // byte, so a negative age becomes a large number, which is cut to two characters to keep the
  // columns.
  const auto age = static_cast<std::uint8_t>(currentYear - 1980 - (foaled & 0x7Fu));
  return RightAligned(age, 2).substr(0, 2);
}

std::string ComboLastStartText(RaceKey lastRace) {
  // ShortDayText + "-" + RaceText, 15 characters, ends in the entry index left-aligned in two.
  std::string text = ShortDayText(KeyDay(lastRace)) + "-" + RaceText(KeyRaceWord(lastRace));
  // A blank goes in front of the entry index; a one-digit index then moves to the last column.
  text.insert(text.size() - 2, 1, ' ');
  // Index 7 goes from "7 " to " 7 " and here to "  7", while index 12 already ends as " 12" and
  // stays.
  if (text.back() == ' ') std::swap(text[text.size() - 1], text[text.size() - 2]);
  return text;
}

std::string ComboLine(const HorseRecord& horse, const std::string& partnerName,
                      std::uint16_t currentYear) {
  std::string line(kComboLineWidth, ' ');
  PutText(line, 1, ComboAgeText(currentYear, horse.Foaled()));
  PutText(line, 3, horse.AgeMark() ? "+ " : "^ ");
  PutText(line, 5, UnpackName(horse.PackedName(), 16, kNameColumns, 24));
  PutText(line, 27, PadText(kPartnerColumns, LowerText(partnerName)));
  PutText(line, 45, ComboLastStartText(horse.LastRace()));
  return line;
}

std::string MissingHorseLine() {
  std::string line(kComboLineWidth, ' ');
  // Only the partner columns are filled; age, name and last start stay blank.
  PutText(line, 27, std::string(kPartnerColumns, kUnknownChar));
  return line;
}

// Turns the mark, counted from 1, into a row counted from 0: mark 4 gives 3. Without a mark 10
// rows give row 5, long lists stop at the limit, and an empty list gives -1.
int ComboPreselection(int count, int mark) {
  if (count <= 0) return -1;
  if (mark > 0) return mark - 1;
  return std::min(count / 2, kPreselectionLimit);
}

Combinations BuildCombinations(Database& db, ComboKind kind, std::uint16_t person,
                               std::int32_t currentHorse, std::uint16_t currentYear) {
  const bool trainer = kind == ComboKind::Trainer;
  // The casts bring both stores to their common base, so one HorseList call serves either kind.
  const PersonStore& store = trainer ? static_cast<const PersonStore&>(db.trainers)
                                     : static_cast<const PersonStore&>(db.jockeys);

  Combinations result;
  result.kind = kind;
  result.person = person;
  // A list count that runs past the end of the file is the store's read error, before any
  // horse is read.
  const std::vector<std::uint32_t> horses = store.HorseList(person);
  for (std::size_t i = 0; i < horses.size(); ++i) {
    const std::uint32_t h = horses[i];
    // Set before the record is looked up, so a horse without a record can be marked too. If the
    // number is listed twice, the later row wins.
    if (static_cast<std::int64_t>(h) == currentHorse) result.mark = static_cast<int>(i + 1);
    const std::optional<HorseRecord> horse = db.horses.HorseOf(h);
    if (!horse) {
      // The row is kept, not skipped, so that row numbers still match the places in the person's
      // list, which the mark relies on.
      result.tables.Add(MissingHorseLine(), kNoRace, 0, ComboHorseNumber(h));
      continue;
    }
    const std::uint16_t partner = trainer ? horse->Jockey() : horse->Trainer();
    const std::string partnerName =
        trainer ? db.jockeys.JockeyName(partner) : db.trainers.TrainerName(partner);
    ComboFacts facts;
    facts.age = static_cast<std::uint8_t>(currentYear - 1980 - horse->FoalingOffset());
    facts.ageMark = horse->AgeMark();
    result.tables.Add(ComboLine(*horse, partnerName, currentYear), horse->LastRace(),
                      ComboHumanNumber(partner), ComboHorseNumber(horse->Horse()), facts);
  }
  // Needs the finished tables, because without a mark the choice depends on the number of rows.
  result.preselected = ComboPreselection(result.tables.Count(), result.mark);
  return result;
}

}  // namespace hoofline
