/*
 * Builds a small world of trainers, jockeys and horses, writes it as data files, loads them back
 * and opens a real main window on the result. The numbers returned while the world is filled are
 * kept in members, so tests can name the same records later. The helpers then drive that window by
 * keys and wait for the glass or the focus to change. Tear-down closes the window unless a test
 * already has.
 */
#include "side_fixture.h"

#include <QCoreApplication>
#include <QListWidget>
#include <QTest>

#include "viewer/qt/glass_view.h"
#include "viewer/qt/main_form.h"
#include "viewer/qt/name_edit.h"

namespace hoofline::side_test {
namespace {

fixture::HorseOptions Options(std::uint16_t trainer, std::uint16_t jockey) {
  fixture::HorseOptions o;
  o.trainer = trainer;
  o.jockey = jockey;
  return o;
}

fixture::Start StartOn(std::uint16_t day, unsigned track, unsigned race) {
  fixture::Start s;
  s.day = day;
  s.track = track;
  s.race = race;
  return s;
}

}  // namespace

void SideWindowsTest::SetUp() {
  baker_ = fx_.AddTrainer("BAKER TOM");
  smith_ = fx_.AddTrainer("SMITH JANE");
  stone_ = fx_.AddTrainer("STONE ROY");
  ortiz_ = fx_.AddJockey("ORTIZ IRAD");
  rosario_ = fx_.AddJockey("ROSARIO JOEL");
  // The shared race day; MIKE's start is a week earlier, on 2 March.
  const auto day = fixture::Day(2024, 3, 9);
  bravo_ = fx_.AddHorse("BRAVO", Options(smith_, rosario_), {StartOn(day, 2, 1)});
  charlie_ = fx_.AddHorse("CHARLIE", Options(smith_, ortiz_), {StartOn(day, 2, 2)});
  alpha_ = fx_.AddHorse("ALPHA", Options(smith_, ortiz_), {StartOn(day, 5, 3)});
  mike_ = fx_.AddHorse("MIKE", Options(baker_, rosario_),
                       {StartOn(static_cast<std::uint16_t>(day - 7), 5, 1)});
  // STONE ROY's sixty horses, listed from ROCK AA to ROCK CH, the newest start last.
  for (int i = 0; i < 60; ++i) {
    // Two letters count in base 26: 0 gives AA, 25 AZ, 26 BA and 59 = 2 * 26 + 7 gives CH. Names
    // and start days therefore rise together.
    const std::string name =
        std::string("ROCK ") + static_cast<char>('A' + i / 26) + static_cast<char>('A' + i % 26);
    const auto start = StartOn(static_cast<std::uint16_t>(day - 200 + i), 2, 1);
    stoneHorses_.push_back(fx_.AddHorse(name, Options(stone_, ortiz_), {start}));
  }
  // Record numbers start at 1, the vectors at 0. These lists are set by hand, apart from the
  // options above: ORTIZ IRAD's holds two horses, though the ROCK horses name him too.
  fx_.World().trainers[smith_ - 1].horses = std::vector<std::uint32_t>{bravo_, charlie_, alpha_};
  fx_.World().trainers[baker_ - 1].horses = std::vector<std::uint32_t>{mike_};
  fx_.World().trainers[stone_ - 1].horses = stoneHorses_;
  fx_.World().jockeys[ortiz_ - 1].horses = std::vector<std::uint32_t>{charlie_, alpha_};
  fx_.World().jockeys[rosario_ - 1].horses = std::vector<std::uint32_t>{bravo_, mike_};
  // Runs before the write, so that additions reach the files; DamageFiles runs between write and
  // load, so that the loader meets the changed files.
  AddToWorld();
  fx_.Write(dir_.File("Data"));
  DamageFiles(dir_.File("Data"));

  LoadOptions options;
  options.dataRoot = dir_.File("Data");
  // A fixed date, 84 days after the shared race day, keeps results independent of the clock.
  options.today = fixture::Day(2024, 6, 1);
  LoadDatabase(db_, globals_, options);

  ViewerSettings settings;
  settings.programPath = dir_.File("Hoofline32");
  settings.userProfile = dir_.File("Profile");
  settings.desktopFolder = dir_.File("Desktop");
  settings.printerInstalled = [] { return false; };
  settings.opener = &opener_;
  form_ = std::make_unique<MainForm>(db_, globals_, settings);
  form_->CreateSideWindows();
  // Connected before the window is shown, so that no closing goes unnoticed by TearDown.
  QObject::connect(form_.get(), &MainForm::closed, [this] { formClosed_ = true; });
  ASSERT_TRUE(window_test::ShowActive(*form_));
  ASSERT_TRUE(WaitForNameField());
}

void SideWindowsTest::TearDown() {
  // The window is null if SetUp stopped before making it.
  if (form_ != nullptr && !formClosed_) form_->close();
  form_.reset();
  // Timers and deferred deletes of the windows just gone.
  QCoreApplication::processEvents();
}

bool SideWindowsTest::WaitForNameField() const {
  return window_test::WaitForFocus(form_->nameEdit());
}

void SideWindowsTest::ShowHorse(const std::string& name) {
  // Counted before the keys are sent. The wait below needs the glass to grow, so a lookup that
  // adds no lines fails here.
  const qsizetype before = form_->glass()->lines().size();
  Type(form_.get(), QString::fromStdString(name));
  Press(form_.get(), Qt::Key_Return);
  ASSERT_TRUE(QTest::qWaitFor([&] { return form_->glass()->lines().size() > before; }));
  ASSERT_TRUE(WaitForNameField());
}

std::string SideWindowsTest::GlassText(bool newestScreenOnly) const {
  const QStringList& lines = form_->glass()->lines();
  // With 48 lines this starts at 24; with fewer than 24 the lower bound of 0 returns them all.
  return (newestScreenOnly ? lines.mid(std::max<qsizetype>(0, lines.size() - 24)) : lines)
      .join("\n")
      .toStdString();
}

int SideWindowsTest::FirstVisibleRow(QWidget* list) {
  auto* view = qobject_cast<QAbstractItemView*>(list);
  // Gives -1 when no row lies at that point, as in an empty list.
  return view->indexAt(QPoint(2, 1)).row();
}

int SideWindowsTest::LastVisibleRow(QWidget* list) {
  auto* view = qobject_cast<QAbstractItemView*>(list);
  const int row = view->indexAt(QPoint(2, view->viewport()->height() - 2)).row();
  // A list that ends above the bottom edge has no row there, so its last row is the answer; an
  // empty list gives -1.
  return row < 0 ? view->model()->rowCount() - 1 : row;
}

}  // namespace hoofline::side_test
