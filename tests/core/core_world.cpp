/*
 * Builds a small database on disk, loads it as the program would and drives the core form through
 * a host, so tests can type a horse name and read the screen as text. `Load` does the set-up for
 * both constructors; after that, `Show` enters a name and `Row` and `GlassLine` read the result.
 */
#include "tests/core/core_world.h"

#include "common/cp437.h"

namespace hoofline::testing {

using fixture::Day;

// Race days are 28 days apart, and `kToday` is 30 days after the card day.
const std::uint16_t CoreWorldPlan::kCardDay = Day(2024, 1, 5);
const std::uint16_t CoreWorldPlan::kMiddleDay = Day(2023, 12, 8);
const std::uint16_t CoreWorldPlan::kOldestDay = Day(2023, 11, 10);
const std::uint16_t CoreWorldPlan::kToday = Day(2024, 2, 4);

void BuildStandardWorld(fixture::FixtureDatabase& fixture) {
  // The trainer and jockey come first because each horse's options carry the numbers returned
  // here.
  const std::uint16_t trainer = fixture.AddTrainer("TRAINER ONE");
  const std::uint16_t jockey = fixture.AddJockey("JOCKEY ONE");
  fixture::HorseOptions options;
  options.trainer = trainer;
  options.jockey = jockey;
  auto start = [](std::uint16_t day, unsigned race, unsigned finish) {
    fixture::Start s;
    s.day = day;
    s.race = race;
    s.finish = finish;
    return s;
  };
  fixture.AddHorse("ALPHA", options,
                   {start(CoreWorldPlan::kCardDay, 5, 1), start(CoreWorldPlan::kMiddleDay, 7, 4),
                    start(CoreWorldPlan::kOldestDay, 3, 2)});
  fixture.AddHorse("BRAVO", options, {start(CoreWorldPlan::kCardDay, 4, 2)});
  fixture.AddHorse("CHARLIE", options, {start(CoreWorldPlan::kCardDay, 6, 3)});
  // DELTA has no starts, which covers a horse without any history.
  fixture.AddHorse("DELTA", options);
}

CoreWorld::CoreWorld(const fixture::FixtureDatabase& fixture, std::uint16_t today) {
  Load(fixture, today);
}

CoreWorld::CoreWorld() {
  fixture::FixtureDatabase fixture;
  BuildStandardWorld(fixture);
  Load(fixture, CoreWorldPlan::kToday);
}

void CoreWorld::Load(const fixture::FixtureDatabase& fixture, std::uint16_t today) {
  // The order matters: files are written before loading, and the host is attached before
  // `FormCreate` and the first `Pump`.
  fixture.Write(dir.Path());
  LoadOptions options;
  options.dataRoot = dir.Path() + "/";
  options.today = today;
  LoadDatabase(db, globals, options);
  host.Attach(core);
  core.FormCreate();
  host.Pump();
}

void CoreWorld::Show(const std::string& name) {
  host.SetNameText(name);
  host.PressKey(kKeyEnter);
}

std::string RightTrimmed(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

std::string CoreWorld::Row(int n) const {
  return RightTrimmed(Cp437ToUtf8(core.screen.row(n)));
}

// An index past the last line gives an empty string instead of reading out of range.
std::string CoreWorld::GlassLine(std::size_t i) const {
  return i < core.glass.lines.size() ? RightTrimmed(Cp437ToUtf8(core.glass.lines[i])) : "";
}

// `first` counts from 1 and `count` is a length: 3 and 2 on "ABCDE" give "CD". Positions are
// bytes, so a UTF-8 box character takes up several. The check keeps `substr` from throwing on
// short rows.
std::string Columns(const std::string& row, int first, int count) {
  if (static_cast<std::size_t>(first - 1) >= row.size()) return {};
  return row.substr(static_cast<std::size_t>(first - 1), static_cast<std::size_t>(count));
}

}  // namespace hoofline::testing
