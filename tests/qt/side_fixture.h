#pragma once

// A running main window with all its side windows over a small fixture database, driven the
// way a user does (tests/support/qt).

#include <gtest/gtest.h>

#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/fixture_database.h"
#include "tests/support/qt/recording_opener.h"
#include "tests/support/qt/window_driving.h"
#include "tests/support/temp_dir.h"
#include "viewer/database/database_load.h"

namespace hoofline {

class MainForm;

namespace side_test {

using window_test::Press;
using window_test::PressRow;
using window_test::RecordingOpener;
using window_test::Type;
using window_test::WhenModal;

// The trainers, jockeys and horses of the fixture:
//   trainers BAKER TOM (MIKE), SMITH JANE (BRAVO, CHARLIE, ALPHA), STONE ROY (60 horses)
//   jockeys  ORTIZ IRAD (CHARLIE, ALPHA), ROSARIO JOEL (BRAVO, MIKE)
// BRAVO (race 1), CHARLIE (race 2) at Aqu and ALPHA (race 3) at track 5 ran on 9 March 2024,
// MIKE at track 5 a week before; STONE ROY's ROCK AA .. ROCK CH (ROCK AA oldest) each ran once
// at Aqu on one of the sixty days before that.
class SideWindowsTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Adds a test's own people, horses and lists to the fixture before it is written.
  virtual void AddToWorld() {}
  // Changes the written files of the fixture (in `dataFolder`) before they are loaded.
  virtual void DamageFiles(const std::string& /*dataFolder*/) {}

  // The main window's name field gets `name` and Enter, as the user types them; returns once
  // the report is on GLASS.
  void ShowHorse(const std::string& name);
  // GLASS's lines joined, for searching; the last 24 (the newest screen) by default.
  std::string GlassText(bool newestScreenOnly = true) const;
  // Waits until the main window has the focus on its name field again.
  bool WaitForNameField() const;

  // The first and last rows a list shows.
  static int FirstVisibleRow(QWidget* list);
  static int LastVisibleRow(QWidget* list);

  std::string Resources() const { return dir_.File("Profile/QuillmoorData/Hoofline/Resources"); }

  fixture::TempDir dir_;
  fixture::FixtureDatabase fx_;
  std::uint16_t baker_ = 0, smith_ = 0, stone_ = 0, ortiz_ = 0, rosario_ = 0;
  std::uint32_t alpha_ = 0, bravo_ = 0, charlie_ = 0, mike_ = 0;
  std::vector<std::uint32_t> stoneHorses_;
  Database db_;
  StartupGlobals globals_;
  RecordingOpener opener_;
  std::unique_ptr<MainForm> form_;
  bool formClosed_ = false;
};

}  // namespace side_test
}  // namespace hoofline
