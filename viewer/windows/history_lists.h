#pragma once

#include <optional>
#include <string>
#include <vector>

namespace hoofline {

class HorseHistory;

// What the history window's SAVE, LOAD and CLEAR buttons ask and tell the user. The window's
// face answers with its dialogs; tests answer with a script.
class HistoryQuestions {
 public:
  virtual ~HistoryQuestions() = default;
  // A one-line prompt offering the saved list names; nullopt when it was cancelled.
  virtual std::optional<std::string> AskListName(const std::string& caption,
                                                 const std::string& label,
                                                 const std::vector<std::string>& savedNames) = 0;
  // A Yes/No question; true for Yes.
  virtual bool AskYesNo(const std::string& question) = 0;
  virtual void Tell(const std::string& message) = 0;
};

// Named history lists: the 30 rows kept as Resources/<name>.Lst in History.Lst's own form.
namespace history_lists {

inline constexpr std::size_t kMaxNameLength = 31;
// The message for a name that breaks the rule.
extern const char* const kNameRule;

// 1 to 31 letters, digits, blanks, "-" and "_", and not "History" in any case (that file is the
// viewer's own list).
bool IsListName(const std::string& name);
// folder + "/" + name + ".Lst".
std::string ListPath(const std::string& folder, const std::string& name);
// The names of the lists saved in `folder` (files <name>.Lst with a good name, History.Lst not
// among them), in name order; an unreadable folder has none.
std::vector<std::string> SavedListNames(const std::string& folder);

// The buttons. Each ends with row 0 selected. SAVE: the answer names the list (blanks around it
// dropped); a bad name is told the rule and nothing is written; an existing list of that name
// (in any case) is replaced only after a Yes. LOAD: the saved list's lines replace the rows as
// History.Lst is read, missing lines becoming empty slots; an unknown name is told and the rows
// stay. CLEAR: after a Yes every row becomes an empty slot. A file error is told.
void SaveClick(HorseHistory& history, const std::string& folder, HistoryQuestions& questions);
void LoadClick(HorseHistory& history, const std::string& folder, HistoryQuestions& questions);
void ClearClick(HorseHistory& history, HistoryQuestions& questions);

}  // namespace history_lists
}  // namespace hoofline
