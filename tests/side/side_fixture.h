#pragma once

// A running main window with all its side windows over a small fixture database, and the
// means to drive modal windows the way a user does: a watcher queued before the key that opens
// a window acts once that window is up and active.

#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/document_opener.h"
#include "tests/support/fixture_database.h"
#include "tests/support/temp_dir.h"
#include "viewer/database/database_load.h"

namespace hoofline {

class MainForm;

namespace side_test {

// Records what would have been handed to the desktop.
class RecordingOpener final : public DocumentOpener {
 public:
  void Open(const std::string& fileOrAddress) override { opened.push_back(fileOrAddress); }
  std::vector<std::string> opened;
};

// Keys as a user types them: through the window system to the active window's focus widget.
void Press(QWidget* window, Qt::Key key);
void Type(QWidget* window, const QString& text);
// A mouse press on row `row` of a list (any view with rows).
void PressRow(QWidget* list, int row, Qt::MouseButton button = Qt::LeftButton);

// Runs `action` once a modal window of type Window is up and active (its focus widget then has
// the keyboard), polling the event loop without blocking it. Queue it before the key that
// opens the window. `ran` tells whether it got there within the time limit.
class ModalWatch {
 public:
  explicit ModalWatch(std::function<bool(QWidget*)> isWindow, std::function<void(QWidget*)> action,
                      int timeoutMs = 10000);
  bool ran() const { return *ran_; }

 private:
  std::shared_ptr<bool> ran_ = std::make_shared<bool>(false);
};

template <typename Window>
ModalWatch WhenModal(std::function<void(Window*)> action, int timeoutMs = 10000) {
  return ModalWatch([](QWidget* w) { return qobject_cast<Window*>(w) != nullptr; },
                    [action](QWidget* w) { action(qobject_cast<Window*>(w)); }, timeoutMs);
}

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
