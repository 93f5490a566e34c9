#pragma once

// The viewer's main window with its side windows over a small fixture database, shown and
// active on the offscreen platform, and the means to drive it as a user does: keys go through
// the window system to whatever has the focus; a watcher queued before the key that opens a
// modal window acts once that window is up and active.

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/document_opener.h"
#include "tests/support/fixture_database.h"
#include "tests/support/temp_dir.h"
#include "viewer/database/database_load.h"
#include "viewer/qt/viewer_settings.h"

namespace hoofline {

class MainForm;

namespace gui_test {

class RecordingOpener final : public DocumentOpener {
 public:
  void Open(const std::string& fileOrAddress) override { opened.push_back(fileOrAddress); }
  std::vector<std::string> opened;
};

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

// Keys as a user presses them: to the window system, which hands them to the active window's
// focus widget.
void Press(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
void Type(QWidget* window, const QString& text);
void Click(QWidget* widget, Qt::MouseButton button = Qt::LeftButton);
// A mouse press on row `row` of a list.
void PressRow(QWidget* list, int row, Qt::MouseButton button = Qt::LeftButton);
// Lets the event loop run until `done` holds (or the time runs out); returns `done()`.
bool WaitUntil(const std::function<bool()>& done, int timeoutMs = 5000);

// Runs `action` once the active modal window is a `Window` (its list then has the focus).
// Queue it before the key that opens the window; ran() tells whether it got there in time.
class ModalWatch {
 public:
  ModalWatch(std::function<bool(QWidget*)> isWindow, std::function<void(QWidget*)> action,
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
  bool wideLayout_ = true;

  // Types `name` and Enter into the window, as the user does; returns once the report is on
  // GLASS and the name field has the focus again.
  void ShowHorse(const QString& name);
  bool WaitForNameField() const;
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
};

QString RightTrimmed(QString text);

}  // namespace gui_test
}  // namespace hoofline
