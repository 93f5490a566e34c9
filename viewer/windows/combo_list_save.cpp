/*
 * Turns the lines the combination window shows, in their present order and filtering, into plain
 * text or CSV and writes them to a file. SaveComboList picks the format from the path's ending and
 * hands the finished text to WriteFileReplacing. The list's texts are held in code page 437 and
 * converted to UTF-8 on the way out.
 */
#include "viewer/windows/combo_list_save.h"

#include <cstring>

#include "common/cp437.h"
#include "common/fixed_text.h"
#include "viewer/database/tracks.h"
#include "viewer/database/utilities.h"
#include "viewer/reports/report_helpers.h"
#include "viewer/windows/combo_list.h"
#include "viewer/windows/file_replacing.h"

namespace hoofline {

namespace {

// A CSV field, quoted when it holds a comma, a quote or a line end.
std::string CsvField(const std::string& text) {
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string quoted = "\"";
  for (const char c : text) {
    // A quote inside the field is doubled, so A "B" is written as "A ""B""".
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

std::string IsoDate(DayNumber day) {
  const CalendarDate date = DecodeDay(day);
  return std::to_string(date.year) + "-" + TwoDigitText(date.month) + "-" + TwoDigitText(date.day);
}

bool EndsWithCsv(const std::string& path) {
  // For a shorter path size() - 4 would wrap around to a huge position and substr would throw.
  if (path.size() < 4) return false;
  return LowerText(path.substr(path.size() - 4)) == ".csv";
}

}  // namespace

std::string ComboSaveFileName(const std::string& caption) {
  std::string name = caption;
  // For a caption of blanks alone, npos + 1 wraps to 0 and the whole name is erased, leaving just
  // ".txt".
  name.erase(name.find_last_not_of(' ') + 1);
  for (char& c : name) {
    const auto byte = static_cast<unsigned char>(c);
    // Done before the conversion, while each character is still one byte. The unsigned copy keeps
    // bytes from 0x80 up from comparing as negative and being replaced as control characters.
    if (byte < 0x20 || byte == 0x7F || std::strchr("/\\:*?\"<>|", c) != nullptr) c = '_';
  }
  return Cp437ToUtf8(name) + ".txt";
}

std::string ComboListText(const ComboList& list) {
  std::string text = Cp437ToUtf8(list.Captions().Caption) + "\n";
  for (int i = 0; i < list.Count(); ++i) text += Cp437ToUtf8(list.Line(i)) + "\n";
  text += list.StatisticsText() + "\n";
  if (const auto partner = list.PartnerText()) text += Cp437ToUtf8(*partner) + "\n";
  return text;
}

std::string ComboListCsv(const ComboList& list) {
  std::string csv =
      "age,sex mark,horse,partner,last start date,race,track code,entry,career starts,"
      "career wins\n";
  const ComboTables& tables = list.Tables();
  for (int i = 0; i < list.Count(); ++i) {
    const int slot = list.SlotOf(i);
    const std::string& line = tables.ComboText[slot];
    const ComboFacts& facts = tables.Facts[slot];
    const RaceKey race = tables.ComboRace[slot];
    std::string date, number, track, entry;
    // An item without a race leaves date, race, track and entry empty, but the row still has all
    // ten fields.
    if (race != kNoRace) {
      const RaceWordParts parts = SplitRaceWord(KeyRaceWord(race));
      date = IsoDate(KeyDay(race));
      number = std::to_string(parts.race);
      track = Trimmed(TrackCode(parts.track));
      entry = std::to_string(parts.entry);
    }
    // The order must match the header line above. Names are cut from the fixed columns of the list
    // line, so their padding is trimmed.
    const std::string fields[] = {
        Trimmed(Columns(line, 1, 2)),
        Trimmed(Columns(line, 3, 3)),
        Cp437ToUtf8(Trimmed(Columns(line, 5, 24))),
        Cp437ToUtf8(Trimmed(Columns(line, 27, 42))),
        date,
        number,
        Cp437ToUtf8(track),
        entry,
        std::to_string(facts.startCount),
        std::to_string(facts.wins),
    };
    for (std::size_t f = 0; f < std::size(fields); ++f) {
      if (f > 0) csv += ',';
      csv += CsvField(fields[f]);
    }
    csv += '\n';
  }
  return csv;
}

std::string SaveComboList(const ComboList& list, const std::string& path) {
  // The result is 0 on success, else an error number that strerror puts into words after the path.
  const int error =
      WriteFileReplacing(path, EndsWithCsv(path) ? ComboListCsv(list) : ComboListText(list));
  return error == 0 ? std::string() : path + ": " + std::strerror(error);
}

}  // namespace hoofline
