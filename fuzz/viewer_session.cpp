#include "fuzz/viewer_session.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/fixed_text.h"
#include "tests/support/scripted_host.h"
#include "viewer/database/database_error.h"
#include "viewer/database/database_load.h"
#include "viewer/shell/hard_copy.h"
#include "viewer/shell/viewer_core.h"
#include "viewer/windows/combo_list_save.h"
#include "viewer/windows/name_matches.h"

namespace hoofline::fuzz {

namespace {

constexpr int kMaxNames = 8;
constexpr int kCharEnter = 13;
constexpr std::size_t kComboLineWidth = 60;
// A race column line: number, distance, surface, class, starters and a 24-character winner.
constexpr std::size_t kRaceRowWidth = 44;
constexpr std::size_t kListedNames = 16;  // names listed per prefix, as `hoofline horses --limit`

// A printer that takes every page and checks what it is given: the screen rows (printed from
// x 0) hold only codes up to 127, and there are no more pages than rows.
class CheckingPrinter : public HardCopyPrinter {
 public:
  explicit CheckingPrinter(std::vector<std::string>& faults) : faults_(faults) {}
  bool BeginDoc(const std::string&) override { return true; }
  int PageHeight() override { return 6600; }
  void SetFont(const std::string&, int, bool) override {}
  void TextOut(int x, int, const std::string& text) override {
    if (x != 0) return;  // the title
    for (const char c : text) {
      if (static_cast<unsigned char>(c) > 127) {
        faults_.push_back("hard copy: a row code above 127");
        return;
      }
    }
  }
  void NewPage() override {
    if (++pages_ > 64) faults_.push_back("hard copy: more pages than rows");
  }
  void EndDoc() override {}

 private:
  std::vector<std::string>& faults_;
  int pages_ = 0;
};

class Session {
 public:
  Session(const SessionOptions& options, SessionReport& report)
      : options_(options), report_(report), printer_(report.faults) {}

  void Run();

 private:
  // One user action at the main window's event boundary.
  void Guarded(const std::string& what, const std::function<void()>& action);
  void Abandoned(const std::string& what, const DatabaseError& error);
  void CheckInvariants(const std::string& what);
  void Fault(const std::string& what, const std::string& text) {
    report_.faults.push_back(what + ": " + text);
  }

  int AnswerWindow(SideWindow window);
  int AnswerPersonPicker(PersonPicker& picker);
  int AnswerCombos();
  void TickComboFilters(int count);
  int AnswerBrowser();
  void ClickBrowserDays();
  void ClickBrowserTracks(int line);
  void ListNames();

  std::vector<std::string> NamesToShow();
  void ShowAndWalk(const std::string& name);

  const SessionOptions& options_;
  SessionReport& report_;
  Database db_;
  StartupGlobals globals_;
  ScriptedHost host_;
  std::optional<ViewerCore> core_;
  CheckingPrinter printer_;
  int pickerChoices_ = 0;  // horse pickers still answered "chosen" in this action
  // The chart browser's first day line and track row whose race column held races.
  std::optional<std::pair<int, int>> browserRace_;
  std::string action_;
};

}  // namespace

bool SessionReport::CommandErrorMentions(const std::string& text) const {
  return std::any_of(commandErrors.begin(), commandErrors.end(),
                     [&](const std::string& e) { return e.find(text) != std::string::npos; });
}

namespace {

void Session::Abandoned(const std::string& what, const DatabaseError& error) {
  report_.commandErrors.push_back(what + ": " + error.what());
  host_.ShowMessage(error.what());
  // The main window gives the focus back to the name field after the message.
  host_.FocusNameEdit();
}

void Session::Guarded(const std::string& what, const std::function<void()>& action) {
  action_ = what;
  pickerChoices_ = 1;
  try {
    action();
  } catch (const DatabaseError& error) {
    Abandoned(what, error);
  } catch (const std::exception& error) {
    Fault(what, std::string("unexpected exception: ") + error.what());
  }
  // Keys posted before the failure are still delivered, each as an event of its own.
  for (int rounds = 0; host_.PendingKeys() > 0; ++rounds) {
    if (rounds > 64) {
      Fault(what, "posted keys keep failing");
      break;
    }
    try {
      host_.Pump();
    } catch (const DatabaseError& error) {
      Abandoned(what + " (posted key)", error);
    } catch (const std::exception& error) {
      Fault(what, std::string("unexpected exception: ") + error.what());
      break;
    }
  }
  CheckInvariants(what);
}

void Session::CheckInvariants(const std::string& what) {
  const ViewerCore& core = *core_;
  for (int n = 0; n < ScreenLines::kRows; ++n) {
    if (core.screen.RowLength(n) > ScreenLines::kRowCapacity) Fault(what, "screen row too long");
  }
  for (const std::string& line : core.glass.lines) {
    if (line.size() > ScreenLines::kRowCapacity) Fault(what, "GLASS line too long");
  }
  if (core.report.RaceCount > 30) Fault(what, "RaceCount above 30");
  if (core.report.SelectedRace > 31) Fault(what, "SelectedRace outside the slots");
  if (core.report.ReportTitle.size() > 127) Fault(what, "report title too long");
  for (int i = 0; i < core.history.RowCount(); ++i) {
    if (core.history.Row(i).size() > HorseHistory::kMaxText) Fault(what, "history row too long");
  }
  if (core.history.Selected() < 0 || core.history.Selected() >= core.history.RowCount())
    Fault(what, "history selection outside the list");
}

int Session::AnswerPersonPicker(PersonPicker& picker) {
  // Typing the centre row's name, a character at a time, runs the store's prefix search on
  // every prefix and ends on the same person (or on the first of a run of equal names).
  const std::string centre = picker.SelectedText().substr(0, options_.pickerTyping);
  for (const char c : centre) picker.KeyPress(static_cast<unsigned char>(c));
  picker.KeyDown(kKeyDown);
  picker.KeyDown(kKeyUp);
  if (picker.Rows().size() != PersonPicker::kRows) Fault(action_, "person picker rows");
  return kModalChosen;
}

int Session::AnswerCombos() {
  ComboList& combos = core_->combos;
  ++report_.comboLists;
  report_.comboLines += combos.Count();
  const int count = combos.Count();
  auto checkLines = [&](const char* after) {
    if (combos.Count() != count) Fault(action_, std::string("combination count changed ") + after);
    for (int i = 0; i < combos.Count(); ++i) {
      if (combos.Line(i).size() != kComboLineWidth)
        Fault(action_, std::string("combination line not 60 characters ") + after);
    }
    if (combos.Selected() < -1 || combos.Selected() >= std::max(count, 1))
      Fault(action_, std::string("combination selection outside the list ") + after);
    if (combos.TopLine() < 0 || combos.TopLine() >= std::max(count, 1))
      Fault(action_, std::string("combination list scrolled outside its lines ") + after);
  };
  checkLines("when shown");
  for (int item = ComboList::kSortHorse; item <= ComboList::kSortDate; ++item) {
    combos.RadioSortClick(item);
    checkLines("after a sort");
  }
  combos.KeyDown(kKeyBackspace);
  combos.KeyDown(kKeyBackspace);
  combos.KeyDown(kKeyEnd);
  combos.KeyDown(kKeyHome);
  checkLines("after the keys");
  TickComboFilters(count);
  return count > 0 ? kModalChosen : kModalCancelled;
}

// Every check box on and off again (track and partner take the selected line), with the
// statistics lines, then three boxes at once and both saved forms of what they show; RESET
// brings every line back, and the line selected before is selected again, so the line chosen
// is the same as without them.
void Session::TickComboFilters(int count) {
  ComboList& combos = core_->combos;
  const int selected = combos.Selected();
  auto checkShown = [&](const char* after) {
    if (combos.Count() > count) Fault(action_, std::string("more lines shown ") + after);
    for (int i = 0; i < combos.Count(); ++i) {
      if (combos.Line(i).size() != kComboLineWidth)
        Fault(action_, std::string("combination line not 60 characters ") + after);
    }
    if (combos.Selected() < -1 || combos.Selected() >= std::max(combos.Count(), 1))
      Fault(action_, std::string("combination selection outside the list ") + after);
    if (combos.TopLine() < 0 || combos.TopLine() >= std::max(combos.Count(), 1))
      Fault(action_, std::string("combination list scrolled outside its lines ") + after);
    (void)combos.StatisticsText();
    (void)combos.PartnerText();
  };
  for (int box = 0; box < kComboFilterBoxes; ++box) {
    combos.Tick(box, true);
    checkShown("with a box ticked");
    if (selected >= 0) combos.KeyDown(kKeyEnd);
    combos.Tick(box, false);
    checkShown("with the box cleared");
  }
  combos.Tick(kTrackBox, true);
  combos.Tick(kPartnerBox, true);
  combos.Tick(kColtsBox, true);
  checkShown("with three boxes ticked");
  (void)ComboListText(combos);
  (void)ComboListCsv(combos);
  combos.Reset();
  if (combos.Count() != count) Fault(action_, "RESET does not show every line");
  combos.Select(selected);
}

void Session::ClickBrowserDays() {
  ChartBrowser& browser = core_->chartBrowser;
  const int days = std::min<int>(browser.DayLineCount(), options_.browserDays);
  for (int line = 0; line < days; ++line) {
    browser.DateListBoxClick(globals_, line);
    ++report_.browserDays;
    if (browser.TrackRows().size() < ChartBrowser::kTrackRows) Fault(action_, "browser rows");
    for (const std::string& row : browser.TrackRows()) {
      if (row.size() != 15 && row != ChartBrowser::kNoTrack) Fault(action_, "browser row text");
    }
    ClickBrowserTracks(line);
  }
  for (const std::string& day : browser.DayLines()) {
    if (day.size() != 15) Fault(action_, "browser day text");
  }
}

// The race columns of the day's first tracks, read from the chart files as the window reads
// them: a store error is told and leaves the column empty.
void Session::ClickBrowserTracks(int line) {
  ChartBrowser& browser = core_->chartBrowser;
  int clicked = 0;
  const int rows = static_cast<int>(browser.TrackNumbers().size());
  for (int row = 0; row < rows && clicked < options_.browserTracks; ++row) {
    if (!browser.TrackNumbers()[row]) continue;
    ++clicked;
    try {
      browser.TrackListBoxClick(db_, globals_, row);
    } catch (const DatabaseError& error) {
      report_.commandErrors.push_back(action_ + " (track row): " + error.what());
      host_.ShowMessage(error.what());
      browser.TrackListBoxClick(db_, globals_, -1);
    }
    ++report_.browserTracks;
    if (browser.RaceRows().size() > 15) Fault(action_, "more than 15 races at a track");
    for (const std::string& race : browser.RaceRows()) {
      if (race.size() > kRaceRowWidth) Fault(action_, "race line too long");
    }
    if (!browserRace_ && !browser.RaceRows().empty()) browserRace_.emplace(line, row);
  }
}

// The days and tracks clicked, then the first race found is chosen: the window closes and the
// viewer draws that race's chart.
int Session::AnswerBrowser() {
  ChartBrowser& browser = core_->chartBrowser;
  browserRace_.reset();
  ClickBrowserDays();
  if (!browserRace_) return kModalCancelled;
  browser.DateListBoxClick(globals_, browserRace_->first);
  browser.TrackListBoxClick(db_, globals_, browserRace_->second);
  const int races = static_cast<int>(browser.RaceRows().size());
  if (browser.RaceListBoxChoose(-1) != kStayOpen || browser.RaceListBoxChoose(races) != kStayOpen)
    Fault(action_, "a race chosen outside the column");
  const int result = browser.RaceListBoxChoose(0);
  report_.browserRaceChosen = result == kModalChosen;
  return result;
}

// Names listed by prefix as the command line lists them, with each person's horses, and the
// current horse and people named as at start-up.
void Session::ListNames() {
  const std::vector<std::string> prefixes = {"", "A", "M", "Z"};
  for (const std::string& prefix : prefixes) {
    for (const NameMatch& match : HorsesWithPrefix(db_.horses, prefix, kListedNames)) {
      if (match.name.size() > 24) Fault(action_, "listed horse name too long");
    }
    for (const PersonStore* store : {static_cast<const PersonStore*>(&db_.trainers),
                                     static_cast<const PersonStore*>(&db_.jockeys)}) {
      PersonRecord person;
      for (const NameMatch& match : PeopleWithPrefix(*store, prefix, kListedNames)) {
        store->Read(static_cast<std::uint32_t>(match.record), person);
        (void)store->HorseList(store->Kind().NumberOf(person.Number));
      }
    }
  }
  (void)db_.horses.HorseName(globals_.CurrentHorse);
  (void)db_.trainers.TrainerName(globals_.CurrentTrainer);
  (void)db_.jockeys.JockeyName(globals_.CurrentJockey);
}

int Session::AnswerWindow(SideWindow window) {
  ViewerCore& core = *core_;
  switch (window) {
    case SideWindow::HorsePicker:
      ++report_.pickerShown;
      // The first offer in an action is taken (a row below the centre); later ones cancelled,
      // as a user gives up when the chosen name is not found either.
      if (pickerChoices_ <= 0) return kModalCancelled;
      --pickerChoices_;
      core.horsePicker.KeyDown(kKeyDown);
      return kModalChosen;
    case SideWindow::TrainerPicker:
      return AnswerPersonPicker(core.trainerPicker);
    case SideWindow::JockeyPicker:
      return AnswerPersonPicker(core.jockeyPicker);
    case SideWindow::Combos:
      return AnswerCombos();
    case SideWindow::ChartBrowser:
      return AnswerBrowser();
    case SideWindow::HorseHistory: {
      core.history.KeyDown(kKeyDown);
      const int result = core.history.KeyPress(kCharEnter);
      return result == HorseHistory::kStayOpen ? kModalCancelled : result;
    }
    default:
      return kModalCancelled;
  }
}

std::vector<std::string> Session::NamesToShow() {
  std::vector<std::string> names = options_.names;
  const Horses& horses = db_.horses;
  const std::int64_t main = std::max<std::int64_t>(horses.MainCount(), 0);
  const std::int64_t total = main + std::max<std::int64_t>(horses.AddedCount(), 0);
  const std::int64_t positions[] = {1, total / 2 + 1, main, main + 1, total};
  int taken = 0;
  for (const std::int64_t p : positions) {
    if (taken >= options_.namesFromFile) break;
    try {
      const HorseRecord record = horses.HorseRead(p);
      names.push_back(RightTrimmed(UnpackName(record.PackedName(), 16, 24, 24)));
      ++taken;
    } catch (const DatabaseError&) {
      // Not a name the user could see; the lookups below meet the damage themselves.
    }
  }
  if (names.size() > static_cast<std::size_t>(kMaxNames)) names.resize(kMaxNames);
  return names;
}

void Session::ShowAndWalk(const std::string& name) {
  ViewerCore& core = *core_;
  Guarded("show " + name, [&] {
    host_.SetNameText("");
    host_.TypeText(name);
    host_.PressKey(kKeyEnter);
  });
  const int starts = std::min<int>(core.report.RaceCount, options_.chartsPerHorse);
  for (int k = 0; k < starts; ++k) {
    Guarded("down", [&] { host_.PressKey(kKeyDown); });
    if (core.nav.HorseShown) continue;  // nothing drawn: no card to step along
    Guarded("left", [&] { host_.PressKey(kKeyLeft); });
    Guarded("left", [&] { host_.PressKey(kKeyLeft); });
    Guarded("right", [&] { host_.PressKey(kKeyRight); });
    Guarded("right", [&] { host_.PressKey(kKeyRight); });
    Guarded("right", [&] { host_.PressKey(kKeyRight); });
  }
  for (int k = 0; k <= starts && !core.nav.HorseShown; ++k) {
    Guarded("up", [&] { host_.PressKey(kKeyUp); });
  }
  Guarded("F11 trainer combinations", [&] { host_.PressKey(kKeyF11); });
  Guarded("F12 jockey combinations", [&] { host_.PressKey(kKeyF12); });
}

void Session::Run() {
  LoadOptions load;
  load.dataRoot = options_.dataFolder;
  load.source = options_.database;
  load.today = options_.today;
  try {
    LoadDatabase(db_, globals_, load);
  } catch (const DatabaseError& error) {
    report_.startupError = error.what();
    return;
  }

  core_.emplace(db_, globals_, host_);
  ViewerCore& core = *core_;
  host_.Attach(core);
  host_.printer = &printer_;
  host_.answerModal = [this](SideWindow window) { return AnswerWindow(window); };
  Guarded("FormCreate", [&] {
    core.FormCreate();
    host_.Pump();
  });
  if (!options_.resourcesFolder.empty()) {
    Guarded("FormShow", [&] { core.FormShow(options_.resourcesFolder); });
  }

  std::vector<std::string> names;
  Guarded("names", [&] { names = NamesToShow(); });
  for (const std::string& name : names) ShowAndWalk(name);

  Guarded("F5 chart browser", [&] { host_.PressKey(kKeyF5); });
  // Along the card of the race chosen in the browser, and Up back to the horse.
  Guarded("left on the browser's card", [&] { host_.PressKey(kKeyLeft); });
  Guarded("right on the browser's card", [&] { host_.PressKey(kKeyRight); });
  Guarded("right on the browser's card", [&] { host_.PressKey(kKeyRight); });
  Guarded("up from the browser's card", [&] { host_.PressKey(kKeyUp); });
  Guarded("name listings", [&] { ListNames(); });
  Guarded("Enter on the empty field", [&] {
    host_.SetNameText("");
    host_.PressKey(kKeyEnter);
  });
  Guarded("left through the history", [&] { host_.PressKey(kKeyLeft); });
  Guarded("left through the history", [&] { host_.PressKey(kKeyLeft); });
  Guarded("right through the history", [&] { host_.PressKey(kKeyRight); });
  Guarded("F2 hard copy", [&] { host_.PressKey(kKeyF2); });
  if (!names.empty()) {
    for (int view = 1; view <= 3; ++view) {
      // The click redraws the horse on screen, which reads the stores too.
      Guarded("figure view click", [&] { core.AlternateViewClick(); });
      Guarded("figure view " + std::to_string(view), [&] {
        host_.SetNameText(names.front());
        host_.PressKey(kKeyEnter);
      });
    }
  }

  if (!options_.finalLookup.empty()) {
    const std::size_t errorsBefore = report_.commandErrors.size();
    core.report.ReportTitle.clear();
    Guarded("final lookup", [&] {
      host_.SetNameText(options_.finalLookup);
      host_.PressKey(kKeyEnter);
    });
    report_.finalLookupShown = report_.commandErrors.size() == errorsBefore &&
                               core.nav.HorseShown && !core.report.ReportTitle.empty() &&
                               core.screen.row(3).find(options_.finalLookup) != std::string::npos;
  }

  for (const bool replaced : host_.glassChanges) {
    if (replaced) {
      ++report_.chartScreens;
    } else {
      ++report_.horseScreens;
    }
  }
  --report_.chartScreens;  // FormCreate's notice
  try {
    report_.historySaved = core.FormClose();
  } catch (const std::exception& error) {
    Fault("FormClose", std::string("unexpected exception: ") + error.what());
  }
  report_.messages = host_.messages;
}

}  // namespace

SessionReport RunSession(const SessionOptions& options) {
  SessionReport report;
  Session(options, report).Run();
  return report;
}

}  // namespace hoofline::fuzz
