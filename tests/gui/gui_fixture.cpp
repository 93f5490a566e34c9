/*
 * Drives the viewer's main window with simulated keys and clicks over a database in a temporary
 * folder. SetUp fills the fixture and swaps message boxes and text prompts for recorders, Start
 * writes and loads the database and shows the form, and TearDown closes it before the recorders
 * go. A modal window can hold up the code that opened it, so ModalWatch works from timers queued
 * beforehand.
 */
#include "tests/gui/gui_fixture.h"

#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QTimer>
#include <QtTest/QTest>

#include "platform/qt/message_box.h"
#include "viewer/qt/glass_view.h"
#include "viewer/qt/main_form.h"
#include "viewer/qt/name_edit.h"

namespace hoofline::gui_test {

using fixture::Day;

std::uint16_t World::CardDay() {
  return Day(2024, 1, 5);
}
std::uint16_t World::MiddleDay() {
  return Day(2023, 12, 8);
}
std::uint16_t World::OldestDay() {
  return Day(2023, 11, 10);
}
// Thirty days after CardDay, and fixed, so that anything counted from today comes out the same on
// every run.
std::uint16_t World::Today() {
  return Day(2024, 2, 4);
}

void World::Build(fixture::FixtureDatabase& fixture) {
  fixture::HorseOptions options;
  options.trainer = fixture.AddTrainer("TRAINER ONE");
  options.jockey = fixture.AddJockey("JOCKEY ONE");
  auto start = [](std::uint16_t day, unsigned race, unsigned finish) {
    fixture::Start s;
    s.day = day;
    s.race = race;
    s.finish = finish;
    return s;
  };
  fixture.AddHorse("ALPHA", options,
                   {start(CardDay(), 5, 1), start(MiddleDay(), 7, 4), start(OldestDay(), 3, 2)});
  fixture.AddHorse("BRAVO", options, {start(CardDay(), 4, 2)});
  fixture.AddHorse("CHARLIE", options, {start(CardDay(), 6, 3)});
  fixture.AddHorse("DELTA", options);
}

void Press(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers) {
  // The key goes to the native window, which exists only once the widget has been created as a
  // top-level window, so show it first.
  QTest::keyClick(window->windowHandle(), key, modifiers);
}

void Type(QWidget* window, const QString& text) {
  for (QChar c : text) {
    // A character outside Latin-1 becomes 0 here, so the text must stay within Latin-1.
    const char ascii = c.toLatin1();
    QTest::keyClick(window->windowHandle(), ascii);
  }
}

void Click(QWidget* widget, Qt::MouseButton button) {
  QTest::mouseClick(widget, button, Qt::NoModifier, widget->rect().center());
}

void PressRow(QWidget* list, int row, Qt::MouseButton button) {
  auto* view = qobject_cast<QListWidget*>(list);
  ASSERT_NE(view, nullptr);
  // The item's rectangle is in viewport coordinates, which is why the press goes to the viewport
  // and not to the list itself.
  const QRect place = view->visualItemRect(view->item(row));
  QTest::mousePress(view->viewport(), button, Qt::NoModifier, place.center());
}

bool WaitUntil(const std::function<bool()>& done, int timeoutMs) {
  return QTest::qWaitFor(done, timeoutMs);
}

ModalWatch::ModalWatch(std::function<bool(QWidget*)> isWindow, std::function<void(QWidget*)> action,
                       int timeoutMs) {
  // The timers share the flag, not the object, so they may outlive the ModalWatch that queued
  // them.
  auto ran = ran_;
  // Each pending timer holds the poll; the poll itself only refers to itself weakly, so it is
  // freed with the last timer.
  auto poll = std::make_shared<std::function<void(int)>>();
  std::weak_ptr<std::function<void(int)>> self = poll;
  *poll = [ran, isWindow, action, self](int remainingMs) {
    QWidget* modal = QApplication::activeModalWidget();
    // A window can be modal before it is active, and keys sent in between would miss it, so both
    // must hold.
    if (modal != nullptr && isWindow(modal) && QApplication::activeWindow() == modal) {
      *ran = true;
      action(modal);
      return;
    }
    // The budget counts polls, not clock time: 10000 ms allows 1001 polls, from 10000 down to 0 in
    // steps of 10, and a busy event loop stretches them.
    if (remainingMs <= 0) return;
    // The lock succeeds because the timer now running still holds the poll.
    auto next = self.lock();
    QTimer::singleShot(10, [next, remainingMs] { (*next)(remainingMs - 10); });
  };
  QTimer::singleShot(0, [poll, timeoutMs] { (*poll)(timeoutMs); });
}

ViewerFolders::ViewerFolders(const fixture::FixtureDatabase& fixture) {
  fixture.Write(Data());
  QDir().mkpath(QString::fromStdString(Desktop()));
  QDir().mkpath(QString::fromStdString(Profile()));
}

LoadOptions ViewerFolders::Load() const {
  LoadOptions options;
  options.dataRoot = Data() + "/";
  options.today = World::Today();
  return options;
}

ViewerSettings ViewerFolders::Settings(RecordingOpener& opener) const {
  ViewerSettings settings;
  settings.programPath = dir.File("Exec/Hoofline32");
  settings.userProfile = Profile();
  settings.isWow64 = true;
  settings.desktopFolder = Desktop();
  settings.printerInstalled = [] { return false; };
  // The settings keep a bare pointer, so the opener must outlive whatever uses them.
  settings.opener = &opener;
  return settings;
}

void ViewerTest::SetUp() {
  World::Build(fixture_);
  SetMessageBoxHandler([this](const QString& text) { messages_ << text; });
  SetTextPromptHandler([this](const QString& caption, const QString& label) {
    prompts_ << caption + "|" + label;
    // The prompt is answered with a present but empty string, which is not the same as
    // std::nullopt.
    return std::optional<QString>(QString());
  });
}

void ViewerTest::TearDown() {
  if (form_ && !formClosed_) form_->close();
  form_.reset();
  // The handlers capture this fixture, so they must go before it does, yet only after the form,
  // whose closing may still raise a message.
  SetMessageBoxHandler(nullptr);
  SetTextPromptHandler(nullptr);
}

void ViewerTest::Start() {
  folders_ = std::make_unique<ViewerFolders>(fixture_);
  LoadDatabase(db_, globals_, folders_->Load());
  ViewerSettings settings = folders_->Settings(opener_);
  // Last chance for a test to alter the settings: the form is built from them next.
  if (adjustSettings_) adjustSettings_(settings);
  form_ = std::make_unique<MainForm>(db_, globals_, settings);
  form_->core().WideLayout = wideLayout_;
  form_->CreateSideWindows();
  QObject::connect(form_.get(), &MainForm::closed, [this] { formClosed_ = true; });
  form_->show();
  form_->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
  ASSERT_TRUE(WaitForNameField());
}

bool ViewerTest::WaitForNameField() const {
  return WaitUntil([this] { return QApplication::focusWidget() == form_->nameEdit(); });
}

// Waits for the line count to change, as from 24 to 48 for a first report, so a report that left
// the count equal would time out. A failed ASSERT leaves only this method, and the calling test
// carries on.
void ViewerTest::ShowHorse(const QString& name) {
  const auto before = form_->glass()->lines().size();
  Type(form_.get(), name);
  Press(form_.get(), Qt::Key_Return);
  ASSERT_TRUE(WaitUntil([&] { return form_->glass()->lines().size() != before; }));
  ASSERT_TRUE(WaitForNameField());
}

QStringList ViewerTest::GlassLines() const {
  return form_->glass()->lines();
}

QString RightTrimmed(QString text) {
  while (!text.isEmpty() && text.back() == ' ') text.chop(1);
  return text;
}

QString ViewerTest::GlassText(int first) const {
  QStringList lines;
  const QStringList all = GlassLines();
  for (int i = first; i < all.size(); ++i) lines << RightTrimmed(all.at(i));
  return lines.join('\n');
}

}  // namespace hoofline::gui_test
