// Where Left, Right and Up lead after browsing the history, and what the digit label redraws.
#include <QApplication>
#include <QFile>
#include <QTimer>
#include <QtTest/QTest>

#include "tests/qt/gui_fixture.h"
#include "viewer/qt/clickable_label.h"
#include "viewer/qt/glass_view.h"
#include "viewer/qt/horse_picker_window.h"
#include "viewer/qt/main_form.h"
#include "viewer/qt/name_edit.h"

namespace hoofline::gui_test {
namespace {

using Navigation = ViewerTest;

QStringList HistoryRows(MainForm& form, int count) {
  QStringList rows;
  for (int i = 0; i < count; ++i) rows << QString::fromStdString(form.core().history.Row(i));
  return rows;
}

// The horse's name on the newest screen (header row 3 of the last 24 lines).
QString ShownHorse(const QStringList& glass) {
  return glass.size() < 24 ? QString() : glass.at(glass.size() - 24 + 2);
}

TEST_F(Navigation, ATypedNameAfterBrowsingIsRecordedAgainAndSavedInTheHistoryFile) {
  Start();
  ShowHorse("ALPHA");
  ShowHorse("BRAVO");             // BRAVO, ALPHA
  PressForScreen(Qt::Key_Right);  // ALPHA, browsing: the order stays
  EXPECT_EQ(HistoryRows(*form_, 2), (QStringList{"BRAVO", "ALPHA"}));
  ShowHorse("CHARLIE");
  ShowHorse("ALPHA");
  EXPECT_EQ(HistoryRows(*form_, 3), (QStringList{"ALPHA", "CHARLIE", "BRAVO"}));

  form_->close();
  QFile file(QString::fromStdString(folders_->Resources() + "/History.Lst"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QStringList saved = QString::fromLatin1(file.readAll()).split(QStringLiteral("\r\n"));
  EXPECT_EQ(saved.mid(0, 3), (QStringList{"ALPHA", "CHARLIE", "BRAVO"}));
}

TEST_F(Navigation, UpAtTheNewestStartReturnsToTheHorseWhoseStartsAreListed) {
  Start();
  ShowHorse("ALPHA");
  ShowHorse("BRAVO");
  PressForScreen(Qt::Key_Right);  // ALPHA's starts; BRAVO heads the history
  ASSERT_TRUE(ShownHorse(GlassLines()).contains("ALPHA"));
  Press(form_.get(), Qt::Key_Down);
  ASSERT_TRUE(WaitUntil([&] { return !form_->core().nav.HorseShown; }));
  const QString horse = PressForScreen(Qt::Key_Up);
  EXPECT_TRUE(horse.section('\n', 2, 2).contains("ALPHA")) << horse.toStdString();
  EXPECT_EQ(HistoryRows(*form_, 2), (QStringList{"BRAVO", "ALPHA"}));
}

TEST_F(Navigation, LeftAndRightPassOverEmptySlotsAndDoNothingWithoutAFilledOne) {
  Start();
  // Any horse picker (a filler text looked up) is noted and closed at once.
  int pickersOpened = 0;
  QTimer closer;
  QObject::connect(&closer, &QTimer::timeout, [&] {
    if (auto* picker = qobject_cast<HorsePickerWindow*>(QApplication::activeModalWidget())) {
      ++pickersOpened;
      picker->close();
    }
  });
  closer.start(20);
  // No horse in the history yet: nothing to step to.
  const QStringList notice = GlassLines();
  Press(form_.get(), Qt::Key_Left);
  Press(form_.get(), Qt::Key_Right);
  QTest::qWait(100);
  EXPECT_EQ(GlassLines(), notice);

  ShowHorse("ALPHA");
  ShowHorse("BRAVO");
  // Left from the first row wraps over the 28 empty slots to ALPHA, Right wraps back to BRAVO.
  EXPECT_TRUE(PressForScreen(Qt::Key_Left).section('\n', 2, 2).contains("ALPHA"));
  EXPECT_TRUE(PressForScreen(Qt::Key_Right).section('\n', 2, 2).contains("BRAVO"));
  QTest::qWait(100);
  EXPECT_EQ(pickersOpened, 0);
  EXPECT_TRUE(WaitForNameField());
}

TEST_F(Navigation, TheDigitLabelRedrawsTheHorseOnScreenAtOnceAndLeavesAChart) {
  Start();
  ShowHorse("ALPHA");
  const QStringList before = GlassLines();
  Click(form_->label("AlternateView"));
  ASSERT_TRUE(WaitUntil([&] { return GlassLines() != before; }));
  // The horse in view 1 in place of its screen in view 0; the notice above it stays.
  EXPECT_EQ(GlassLines().size(), before.size());
  EXPECT_EQ(GlassLines().mid(0, 24), before.mid(0, 24));
  EXPECT_TRUE(ShownHorse(GlassLines()).contains("ALPHA"));
  EXPECT_EQ(form_->glass()->FirstVisibleLine() + form_->glass()->VisibleRowCount(),
            GlassLines().size());
  EXPECT_EQ(QApplication::focusWidget(), form_->nameEdit());

  Press(form_.get(), Qt::Key_Down);
  ASSERT_TRUE(WaitUntil([&] { return GlassLines().size() == 24; }));
  const QStringList chart = GlassLines();
  Click(form_->label("AlternateView"));
  QTest::qWait(50);
  EXPECT_EQ(GlassLines(), chart);
  EXPECT_EQ(form_->label("AlternateView")->text(), "2");
}

}  // namespace
}  // namespace hoofline::gui_test
