#pragma once

// A small race database loaded as the viewer loads it, with a viewer core facing a scripted
// host: the key sequences of the name field run here without any widget.

#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/fixture_database.h"
#include "tests/support/standard_world.h"
#include "tests/support/temp_dir.h"
#include "tests/support/viewer/started_viewer.h"

namespace hoofline::testing {

class CoreWorld : public fixture::StartedViewer {
 public:
  explicit CoreWorld(const fixture::FixtureDatabase& fixture,
                     std::uint16_t today = fixture::StandardWorld::kToday);
  CoreWorld();  // the standard world

  void Press(int virtualKey) { host.PressKey(virtualKey); }

  // Screen row n as UTF-8, trailing blanks removed.
  std::string Row(int n) const;
  // GLASS line i as UTF-8, trailing blanks removed.
  std::string GlassLine(std::size_t i) const;

  fixture::TempDir dir;

 private:
  void Load(const fixture::FixtureDatabase& fixture, std::uint16_t today);
};

// Columns first..first+count-1 of a row (1-based).
std::string Columns(const std::string& row, int first, int count);

}  // namespace hoofline::testing
