/*
 * Starts a viewer over a fixture database written to a temporary folder, and reads its screen and
 * glass back as trimmed UTF-8.
 */
#include "tests/support/viewer/core_world.h"

#include "common/cp437.h"
#include "common/fixed_text.h"

namespace hoofline::testing {

CoreWorld::CoreWorld(const fixture::FixtureDatabase& fixture, std::uint16_t today) {
  Load(fixture, today);
}

CoreWorld::CoreWorld() {
  fixture::FixtureDatabase fixture;
  fixture::StandardWorld::Build(fixture);
  Load(fixture, fixture::StandardWorld::kToday);
}

void CoreWorld::Load(const fixture::FixtureDatabase& fixture, std::uint16_t today) {
  fixture.Write(dir.Path());
  Start(dir.Path() + "/", today);
}

std::string CoreWorld::Row(int n) const {
  return RightTrimmed(Cp437ToUtf8(core.screen.row(n)));
}

// A line past the end reads as empty text.
std::string CoreWorld::GlassLine(std::size_t i) const {
  return i < core.glass.lines.size() ? RightTrimmed(Cp437ToUtf8(core.glass.lines[i])) : "";
}

// Turns the count into an inclusive last column: first 5 and count 3 give columns 5 to 7.
std::string Columns(const std::string& row, int first, int count) {
  return hoofline::Columns(row, static_cast<std::size_t>(first),
                           static_cast<std::size_t>(first + count - 1));
}

}  // namespace hoofline::testing
