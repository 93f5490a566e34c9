/*
 * Carries out the SAVE, LOAD and CLEAR clicks on a HorseHistory, with one file per named list.
 * SaveClick and LoadClick pass the prompt's answer through Trimmed, IsListName and SavedNameLike
 * before ListPath builds a path from it, so a typed name with a slash or dot is turned away first.
 * The folder is read afresh for each look-up, and nothing is kept here between clicks.
 */
#include "viewer/windows/history_lists.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "common/fixed_text.h"
#include "viewer/windows/horse_history.h"

namespace hoofline::history_lists {

const char* const kNameRule =
    "A list name is 1 to 31 letters, digits, blanks, \"-\" and \"_\", and not \"History\".";

namespace {

constexpr const char* kExtension = ".Lst";

// Plain ASCII ranges, so the answer does not vary with the locale as that of std::isalnum can.
bool IsNameCharacter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == ' ' ||
         c == '-' || c == '_';
}

// The saved list whose name equals `name` but for letter case.
std::optional<std::string> SavedNameLike(const std::string& folder, const std::string& name) {
  const std::vector<std::string> saved = SavedListNames(folder);
  // An exact match goes first, because a case-sensitive folder can hold both "Derby" and "derby".
  // Failing that, the first match in sorted order is taken.
  if (std::find(saved.begin(), saved.end(), name) != saved.end()) return name;
  for (const std::string& s : saved) {
    if (AsciiLowered(s) == AsciiLowered(name)) return s;
  }
  return std::nullopt;
}

void SelectFirstRow(HorseHistory& history) {
  history.Select(0);
}

}  // namespace

bool IsListName(const std::string& name) {
  if (name.empty() || name.size() > kMaxNameLength) return false;
  if (!std::all_of(name.begin(), name.end(), IsNameCharacter)) return false;
  return AsciiLowered(name) != "history";
}

std::string ListPath(const std::string& folder, const std::string& name) {
  return folder + "/" + name + kExtension;
}

std::vector<std::string> SavedListNames(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code error;
  std::filesystem::directory_iterator it(folder, error);
  // An error on opening the folder or on stepping ends the walk; names gathered before it are
  // still returned.
  for (; !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
    const std::string file = it->path().filename().string();
    const std::size_t extension = std::char_traits<char>::length(kExtension);
    // The <= also passes over a file called just ".Lst", which would leave an empty name. The
    // extension is compared with its case, so "a.lst" is not listed.
    if (file.size() <= extension || file.compare(file.size() - extension, extension, kExtension))
      continue;
    // A separate error code: an entry whose kind cannot be read is skipped without ending the
    // walk.
    std::error_code kindError;
    if (!it->is_regular_file(kindError)) continue;
    const std::string name = file.substr(0, file.size() - extension);
    if (IsListName(name)) names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

void SaveClick(HorseHistory& history, const std::string& folder, HistoryQuestions& questions) {
  const std::optional<std::string> answer =
      questions.AskListName("SAVE name: ", "list name: ", SavedListNames(folder));
  // Done before the answer is looked at, so a cancelled prompt moves the selection too.
  SelectFirstRow(history);
  if (!answer) return;
  std::string name = Trimmed(*answer);
  if (!IsListName(name)) {
    questions.Tell(kNameRule);
    return;
  }
  if (const std::optional<std::string> existing = SavedNameLike(folder, name)) {
    if (!questions.AskYesNo("Replace the saved list \"" + *existing + "\"?")) return;
    // The saved spelling is kept, so answering "derby" where "Derby" exists rewrites Derby.Lst
    // instead of adding a second file.
    name = *existing;
  }
  try {
    history.SaveHistoryFile(ListPath(folder, name));
  } catch (const HistoryFileError& e) {
    questions.Tell(std::string("The list could not be saved.\n") + e.what());
  }
}

void LoadClick(HorseHistory& history, const std::string& folder, HistoryQuestions& questions) {
  const std::optional<std::string> answer =
      questions.AskListName("LOAD name", "list name: ", SavedListNames(folder));
  SelectFirstRow(history);
  if (!answer) return;
  const std::string name = Trimmed(*answer);
  // A name that breaks the rule is not looked up and gets the same message as an unknown one.
  const std::optional<std::string> saved =
      IsListName(name) ? SavedNameLike(folder, name) : std::nullopt;
  if (!saved) {
    questions.Tell("There is no saved list named \"" + name + "\".");
    return;
  }
  // Read into a fresh list first, so a file that fails half way leaves the rows as they were.
  HorseHistory loaded;
  try {
    loaded.LoadHistoryFile(ListPath(folder, *saved));
  } catch (const HistoryFileError& e) {
    questions.Tell(std::string("The list could not be read.\n") + e.what());
    return;
  }
  // Rows the file did not reach still hold the empty slots `loaded` was built with, so a
  // three-line file empties rows 3 to 29.
  for (int i = 0; i < HorseHistory::kRows; ++i) history.SetRow(i, loaded.Row(i));
  SelectFirstRow(history);
}

void ClearClick(HorseHistory& history, HistoryQuestions& questions) {
  if (questions.AskYesNo("Clear all 30 rows of the horse history?")) {
    for (int i = 0; i < HorseHistory::kRows; ++i) history.SetRow(i, HorseHistory::kEmptySlot);
  }
  SelectFirstRow(history);
}

}  // namespace hoofline::history_lists
