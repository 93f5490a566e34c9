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
  return upper;
}

void ViewerCore::NameEditExit() {
  const std::string name = UpperCase(host.NameText());
  host.SetNameText(name);
  HorseReport(name);
  report.NameFromCombos = false;
  AppendScreen();
  host.SetNameText("");
  MoveFocus(Focus::NameEdit);
  host.RenewCaret();
  MoveFocus(Focus::NameEdit);
}

void ViewerCore::StepHistory(int direction) {
  nav.BrowsingHistory = true;
  const int count = history.RowCount();
  int pos = nav.HistoryPos + direction;
  if (pos < 0) pos = count - 1;
  if (pos > count - 1) pos = 0;
  nav.HistoryPos = static_cast<std::int16_t>(pos);
  host.SetNameText(history.Row(pos));
  PostKey(kKeyEnter);
}

void ViewerCore::BackToHorse() {
  nav.HorseShown = true;
  nav.ChartStepped = true;
  host.SetNameText(history.Row(0));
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
