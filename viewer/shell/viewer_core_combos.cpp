// The trainer and jockey combinations: choose a person in the picker, list that person's
// horses in the combination window, and show the accepted horse's past performances.
#include <cstdint>
#include <utility>

#include "viewer/reports/combinations.h"
#include "viewer/shell/viewer_core.h"

namespace hoofline {

namespace {

constexpr std::size_t kNameFirst = 5;  // columns 5..24 of a line hold the horse's name
constexpr std::size_t kNameWidth = 20;

// The one command behind both labels; the person, picker, store and window differ.
void RunCombinations(ViewerCore& core, ComboKind kind) {
  const bool trainer = kind == ComboKind::Trainer;
  PersonPicker& picker = trainer ? core.trainerPicker : core.jockeyPicker;
  PersonStore& store = trainer ? static_cast<PersonStore&>(core.db.trainers)
                               : static_cast<PersonStore&>(core.db.jockeys);
  std::uint16_t& current = trainer ? core.globals.CurrentTrainer : core.globals.CurrentJockey;

  core.RefreshDatabase();
  core.report.NameFromCombos = false;
  picker.Open(store.MapRead(current), store);
  const SideWindow pickerWindow = trainer ? SideWindow::TrainerPicker : SideWindow::JockeyPicker;
  if (core.ShowModal(pickerWindow) != kModalChosen) return;

  // A filler row (outside the person file) names nobody: the command ends as if cancelled.
  const std::optional<std::uint16_t> chosen = picker.ChosenPerson();
  if (!chosen) return;
  const std::string name = picker.SelectedText();

  current = *chosen;
  Combinations built = BuildCombinations(core.db, kind, current, core.globals.CurrentHorse,
                                         core.globals.CurrentYear);
  // Each career once per opening: the filters and statistics read them while the window is up.
  WalkComboCareers(core.db, built, core.globals.FirstChartDay);
  // Selects the preselected line and scrolls the list to show it with the lines below it.
  core.combos.Load(CombinationCaptions(kind, name), std::move(built), core.globals.CurrentHorse);

  if (core.ShowModal(SideWindow::Combos) == kModalCancelled) return;
  const std::optional<std::string> line = core.combos.SelectedLine();
  if (!line) return;
  core.report.ChosenHorseName = line->substr(kNameFirst - 1, kNameWidth);
  core.report.NameFromCombos = true;
  core.PostKey(kKeyEnter);
}

}  // namespace

void ViewerCore::TrainerLabelClick() {
  RunCombinations(*this, ComboKind::Trainer);
}

void ViewerCore::JockeyLabelClick() {
  RunCombinations(*this, ComboKind::Jockey);
}

}  // namespace hoofline
