// The name field: the characters it accepts, the key table, and the lookup when it loses the
// focus.
#include <string>

#include "viewer/shell/viewer_core.h"

namespace hoofline {

namespace {

constexpr int kCharTab = 9;
constexpr int kCharEnter = 13;
constexpr int kCharEscape = 27;

// The packed-name alphabet, as typed.
bool IsNameCharacter(int c) {
  return c == '@' || (c >= 'A' && c <= 'Z') || c == '-' || c == '.' || c == ' ' || c == '\'';
}

int UpperCase(int c) {
  return (c >= 'a' && c <= 'z') ? c - 'a' + 'A' : c;
}

std::string UpperCase(std::string text) {
  for (char& c : text) c = static_cast<char>(UpperCase(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

void ViewerCore::NameEditEnter() {
  host.SetNameText("");
}

int ViewerCore::NameEditKeyPress(int character) {
  if (character > 128) return 0;
  if (character == kCharEnter) {
    MoveFocus(Focus::Glass);  // the field's exit shows the horse
    return 0;
  }
  if (character == kCharEscape) {
    host.CloseMainWindow();
    return 0;
  }
  if (character == kCharTab) host.ShowMessage("TAB");
  const int upper = UpperCase(character);
  // Control characters (Backspace among them) pass; digits and other signs do not.
  if (upper >= 32 && !IsNameCharacter(upper)) return 0;
  // A name the user edits is the user's own lookup, whatever put the text there.
  nextLookup_ = Lookup::Fresh;
  return upper;
}

void ViewerCore::NameEditExit() {
  const std::string name = UpperCase(host.NameText());
  host.SetNameText(name);
  // Only Left/Right (and Up back to their horse) browse; any other lookup records its horse.
  if (nextLookup_ != Lookup::Step) nav.BrowsingHistory = false;
  nextLookup_ = Lookup::Fresh;
  HorseReport(name);
  report.NameFromCombos = false;
  AppendScreen();
  host.SetNameText("");
  MoveFocus(Focus::NameEdit);
  host.RenewCaret();
  MoveFocus(Focus::NameEdit);
}

void ViewerCore::StepHistory(int direction) {
  const int count = history.RowCount();
  if (count <= 0) return;
  // Empty slots are passed over: their filler text is no name to look up.
  int pos = nav.HistoryPos;
  for (int tried = 0; tried < count; ++tried) {
    pos += direction;
    if (pos < 0) pos = count - 1;
    if (pos > count - 1) pos = 0;
    if (!HorseHistory::IsEmptySlot(history.Row(pos))) break;
  }
  if (HorseHistory::IsEmptySlot(history.Row(pos))) return;
  nav.BrowsingHistory = true;
  nav.HistoryPos = static_cast<std::int16_t>(pos);
  nextLookup_ = Lookup::Step;
  host.SetNameText(history.Row(pos));
  PostKey(kKeyEnter);
}

void ViewerCore::BackToHorse() {
  nav.HorseShown = true;
  nav.ChartStepped = true;
  // While browsing, the history's first row is another horse than the one whose starts are
  // listed: the listed one is shown.
  host.SetNameText(listedHorse_.empty() ? history.Row(0) : listedHorse_);
  nextLookup_ = Lookup::Step;
  PostKey(kKeyEnter);
}

bool ViewerCore::NameEditKeyDown(int virtualKey) {
  host.RenewCaret();
  switch (virtualKey) {
    case kKeyEnter:
      // Enter on an empty field offers the history; otherwise the character goes on to
      // NameEditKeyPress, which starts the lookup.
      if (report.NameFromCombos || HorseHistory::IsEmptySlot(history.Row(0)) ||
          !host.NameText().empty()) {
        return false;
      }
      history.Select(0);
      nav.HistoryShownOnce = true;
      ShowModal(SideWindow::HorseHistory);
      // Chosen or not, row 0 holds the name to show.
      host.SetNameText(history.Row(0));
      PostKey(kKeyEnter);
      return true;
    case kKeyHome:
      host.ShowMessage("[HOME]");
      return true;
    case kKeyLeft:
      if (nav.HorseShown) {
        StepHistory(-1);
      } else {
        PreviousCardRace();
      }
      return true;
    case kKeyRight:
      if (nav.HorseShown) {
        StepHistory(+1);
      } else {
        NextCardRace();
      }
      return true;
    case kKeyUp:
      if (report.SelectedRace == 1) {
        BackToHorse();
        return true;
      }
      if (report.SelectedRace > 1) --report.SelectedRace;
      nav.ChartStepped = true;
      ChartButtonClick();
      return true;
    case kKeyDown:
      if (report.SelectedRace < report.RaceCount) ++report.SelectedRace;
      nav.ChartStepped = true;
      ChartButtonClick();
      return true;
    case kKeyF1:
      host.ShowPrinterSetup();
      return true;
    case kKeyF2:
      HardCopy();
      return true;
    case kKeyF5:
      ShowChartBrowser();
      return true;
    case kKeyF9:
      WebLinkLabelClick();
      return true;
    case kKeyF10:
      ChartLabelClick();
      return true;
    case kKeyF11:
      TrainerButtonClick();
      return true;
    case kKeyF12:
      JockeyButtonClick();
      return true;
    default:
      return false;
  }
}

}  // namespace hoofline
