/*
 * Sets up the world the window tests run in and drives the main window through it. SetUp fills the
 * fixture and diverts the dialogs into lists, Start writes the fixture to a temporary folder,
 * loads it and shows the window, and the remaining helpers send keys and wait for GLASS to change.
 * A test can alter the fixture or the settings hook between SetUp and Start, since Start reads
 * both.
 */
#include "tests/qt/gui_fixture.h"

#include <QDir>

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
// 30 days after CardDay, fixed so that results don't depend on the clock; the three race days lie
// 28 days apart.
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

// Prints and Resources are not made here: a test may check that printing alone creates its folder.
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
  // Only the address is kept, so the opener must outlive the settings.
  settings.opener = &opener;
  return settings;
}

void ViewerTest::SetUp() {
  World::Build(fixture_);
  SetMessageBoxHandler([this](const QString& text) { messages_ << text; });
  // Answers with an empty string, not nullopt.
  SetTextPromptHandler([this](const QString& caption, const QString& label) {
    prompts_ << caption + "|" + label;
    return std::optional<QString>(QString());
  });
  // Reads yesNoAnswer_ when the question comes, so a test can change it at any time before.
  SetYesNoHandler([this](const QString& question) {
    questions_ << question;
    return yesNoAnswer_;
  });
}

// The window goes before the handlers, because closing can still report a message, such as a
// history that could not be saved.
void ViewerTest::TearDown() {
  if (form_ && !formClosed_) form_->close();
  form_.reset();
  SetMessageBoxHandler(nullptr);
  SetTextPromptHandler(nullptr);
  SetYesNoHandler(nullptr);
}

void ViewerTest::Start() {
  folders_ = std::make_unique<ViewerFolders>(fixture_);
  LoadDatabase(db_, globals_, folders_->Load());
  ViewerSettings settings = folders_->Settings(opener_);
  // folders_ is ready for the hook but form_ is still null; callbacks it stores may use form_ once
  // they run later.
  if (adjustSettings_) adjustSettings_(settings);
  form_ = std::make_unique<MainForm>(db_, globals_, settings);
  if (wideLayout_) form_->core().WideLayout = *wideLayout_;
  form_->CreateSideWindows();
  QObject::connect(form_.get(), &MainForm::closed, [this] { formClosed_ = true; });
  ASSERT_TRUE(window_test::ShowActive(*form_));
  ASSERT_TRUE(WaitForNameField());
}

bool ViewerTest::WaitForNameField() const {
  return window_test::WaitForFocus(form_->nameEdit());
}

void ViewerTest::ShowHorse(const QString& name) {
  const auto before = form_->glass()->lines().size();
  Type(form_.get(), name);
  Press(form_.get(), Qt::Key_Return);
  ASSERT_TRUE(WaitUntil([&] { return form_->glass()->lines().size() != before; }));
  ASSERT_TRUE(WaitForNameField());
}

// The old line count is also the index of the new screen's first line: with 30 lines before, it
// waits for exactly 54 and returns those from index 30.
QString ViewerTest::PressForScreen(Qt::Key key) {
  const auto before = GlassLines().size();
  Press(form_.get(), key);
  if (!WaitUntil([&] { return GlassLines().size() == before + 24; })) {
    ADD_FAILURE() << "no new screen on GLASS";
    return {};
  }
  return GlassText(static_cast<int>(before));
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
