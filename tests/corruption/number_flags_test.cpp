// Person numbers carry bits above their masks (0x3FFF for jockeys, 0x7FFF for trainers) that
// readers ignore. A database whose number fields have those bits set must show exactly what the
// same database without them shows: the reports, the pickers and the combination lists.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/corruption/loaded_core.h"

namespace hoofline::corruption {
namespace {

// Everything the user sees along one key sequence: the screen after each step and the rows of
// each side window when it opens.
std::vector<std::string> WhatTheUserSees(const LoadedCore::Damage& damage) {
  LoadedCore w(damage);
  std::vector<std::string> seen;
  w.host.answerModal = [&](SideWindow window) {
    switch (window) {
      case SideWindow::TrainerPicker:
        for (const std::string& row : w.core.trainerPicker.Rows()) seen.push_back("T " + row);
        return kModalChosen;
      case SideWindow::JockeyPicker:
        for (const std::string& row : w.core.jockeyPicker.Rows()) seen.push_back("J " + row);
        return kModalChosen;
      case SideWindow::Combos:
        for (int i = 0; i < w.core.combos.Count(); ++i)
          seen.push_back("C " + w.core.combos.Line(i));
        return kModalCancelled;
      default:
        return kModalCancelled;
    }
  };
  auto screen = [&] {
    for (int n = 1; n <= 25; ++n) seen.push_back(w.core.screen.row(n));
  };
  for (const char* name : {"ALPHA", "DELTA", "ECHO"}) {
    w.Show(name);
    screen();
    w.host.PressKey(kKeyF11);
    w.host.PressKey(kKeyF12);
    w.Show(name);
    w.host.PressKey(kKeyDown);
    screen();
  }
  return seen;
}

TEST(NumberFlags, BitsAboveTheMasksChangeNothingTheUserSees) {
  const std::vector<std::string> plain = WhatTheUserSees({});
  ASSERT_GT(plain.size(), 150u);
  struct Flags {
    std::string what;
    LoadedCore::Damage damage;
  };
  const auto horseField = [](std::size_t offset, std::uint16_t bits) {
    return [offset, bits](dbwriter::DatabaseImage& i, const DamageWorld& w) {
      for (const std::uint32_t h : {w.alpha, w.delta, w.echo}) {
        const std::size_t at = 32 * i.layout.horseRecord.at(w.HorseIndex(h)) + offset;
        PutLe16(i, "HORSE.IDX", at, static_cast<std::uint16_t>(Le16(i, "HORSE.IDX", at) | bits));
      }
    };
  };
  const auto starterField = [](std::size_t offset, std::uint16_t bits) {
    return [offset, bits](dbwriter::DatabaseImage& i, const DamageWorld& w) {
      const auto& races = w.fixture.World().races;
      for (std::size_t r = 0; r < races.size(); ++r) {
        for (std::size_t k = 0; k < races[r].starters.size(); ++k) {
          const std::size_t at = 32 * i.layout.StarterRecord(r, k) + offset;
          PutLe16(i, "CHART.IDX", at, static_cast<std::uint16_t>(Le16(i, "CHART.IDX", at) | bits));
        }
      }
    };
  };
  const Flags flags[] = {
      {"horse records' Jockey bits 14 and 15", horseField(26, 0xC000)},
      {"horse records' Trainer bit 15", horseField(24, 0x8000)},
      {"starters' Jockey bits 14 and 15", starterField(14, 0xC000)},
      {"starters' Trainer bit 15", starterField(12, 0x8000)},
  };
  for (const Flags& f : flags) {
    const std::vector<std::string> flagged = WhatTheUserSees(f.damage);
    ASSERT_EQ(flagged.size(), plain.size()) << f.what;
    for (std::size_t i = 0; i < plain.size(); ++i) {
      EXPECT_EQ(flagged[i], plain[i]) << f.what << ", line " << i;
    }
  }
}

}  // namespace
}  // namespace hoofline::corruption
