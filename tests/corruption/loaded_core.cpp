/*
 * Starts the viewer over a database image built here or a source handed in, both with the same
 * kToday.
 */
#include "tests/corruption/loaded_core.h"

#include <utility>

namespace hoofline::corruption {

// An empty `damage` tests false, so the image stays as built.
LoadedCore::LoadedCore(const Damage& damage) {
  dbwriter::DatabaseImage image = world.fixture.Build();
  if (damage) damage(image, world);
  Start(InMemory(image, dir.File("Data")), DamageWorld::kToday);
}

LoadedCore::LoadedCore(std::shared_ptr<const DatabaseSource> database) {
  Start(std::move(database), DamageWorld::kToday);
}

// A row of no characters counts as blank too.
bool LoadedCore::ScreenBlank() const {
  for (int n = 1; n <= 25; ++n) {
    if (core.screen.row(n).find_first_not_of(' ') != std::string::npos) return false;
  }
  return true;
}

}  // namespace hoofline::corruption
