#pragma once

// A fixture database written to a temporary folder and opened store by store (the chart store
// only when the world has races).

#include <string>

#include "tests/support/fixture_database.h"
#include "tests/support/temp_dir.h"
#include "viewer/database/database_load.h"

namespace hoofline::combos_test {

// Horse options without designated initializers (which would leave members unnamed).
inline fixture::HorseOptions Options(std::uint16_t trainer, std::uint16_t jockey,
                                     int foaledYear = 2020, bool ageMark = false) {
  fixture::HorseOptions o;
  o.trainer = trainer;
  o.jockey = jockey;
  o.foaledYear = foaledYear;
  o.ageMark = ageMark;
  return o;
}

inline fixture::Start StartOn(std::uint16_t day, unsigned track, unsigned race, unsigned finish) {
  fixture::Start s;
  s.day = day;
  s.track = track;
  s.race = race;
  s.finish = finish;
  return s;
}

struct OpenedFixture {
  fixture::TempDir dir;
  fixture::FixtureDatabase fx;
  Database db;

  void Open() {
    fx.Write(dir.Path());
    db.horses.HorseOpen(dir.Path());
    db.trainers.TrainerOpen(dir.Path());
    db.jockeys.JockeyOpen(dir.Path());
  }
};

}  // namespace hoofline::combos_test
