#pragma once

// The viewer's main window with its side windows over a small fixture database, shown and
// active on the offscreen platform, driven as a user does (tests/support/qt).

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "tests/support/fixture_database.h"
#include "tests/support/qt/recording_opener.h"
#include "tests/support/qt/window_driving.h"
#include "tests/support/temp_dir.h"
#include "viewer/database/database_load.h"
#include "viewer/qt/viewer_settings.h"

namespace hoofline {

class MainForm;

namespace gui_test {

using window_test::Click;
using window_test::ModalWatch;
using window_test::Press;
using window_test::PressRow;
using window_test::RecordingOpener;
using window_test::Type;
using window_test::WaitUntil;
using window_test::WhenModal;

// The days of the fixture: ALPHA ran race 5 of the card of kCardDay at Aqu (BRAVO ran race 4
// and CHARLIE race 6 of that card), then race 7 on kMiddleDay and race 3 on kOldestDay.
// DELTA never ran.
struct World {
  static std::uint16_t CardDay();
  static std::uint16_t MiddleDay();
  static std::uint16_t OldestDay();
  static std::uint16_t Today();
  static void Build(fixture::FixtureDatabase& fixture);
};

// A folder with the fixture's database and a profile folder, and the settings that point the
// viewer at them (no printer installed, a recording opener, a private desktop folder).
class ViewerFolders {
 public:
  explicit ViewerFolders(const fixture::FixtureDatabase& fixture);
  LoadOptions Load() const;
  ViewerSettings Settings(RecordingOpener& opener) const;
  std::string Profile() const { return dir.File("Profile"); }
  std::string Resources() const { return Profile() + "/QuillmoorData/Hoofline/Resources"; }
  std::string Prints() const { return Profile() + "/QuillmoorData/Hoofline/Prints"; }
  std::string Desktop() const { return dir.File("Desktop"); }
  std::string Data() const { return dir.File("Data"); }

  fixture::TempDir dir;
};

class ViewerTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Builds the main window over the fixture (World unless `fixture` is given), shows it and
  // waits until it is active with the focus in its name field.
  void Start();
  // What a test may change before Start.
  fixture::FixtureDatabase fixture_;
  std::function<void(ViewerSettings&)> adjustSettings_;
  // Set: the layout the window starts in, as if chosen in Resources/viewer.ini.
  std::optional<bool> wideLayout_;

  // Types `name` and Enter into the window, as the user does; returns once the report is on
  // GLASS and the name field has the focus again.
  void ShowHorse(const QString& name);
  bool WaitForNameField() const;
  // Presses `key` in the main window and waits for the one screen it appends to GLASS; answers
  // that screen's text as GlassText does (a test failure and nothing when none came).
  QString PressForScreen(Qt::Key key);
  QStringList GlassLines() const;
  // GLASS's lines from `first` on, joined with newlines, trailing blanks removed.
  QString GlassText(int first = 0) const;

  std::unique_ptr<ViewerFolders> folders_;
  Database db_;
  StartupGlobals globals_;
  RecordingOpener opener_;
  std::unique_ptr<MainForm> form_;
  bool formClosed_ = false;
  QStringList messages_;
  QStringList prompts_;
  // The Yes/No questions asked, and the answer they get.
  QStringList questions_;
  bool yesNoAnswer_ = false;
};

QString RightTrimmed(QString text);

}  // namespace gui_test
}  // namespace hoofline
