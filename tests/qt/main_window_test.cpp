// The main window: its controls, layouts, labels, the help window, the desktop shortcut and
// errors inside a command.
#include <QApplication>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest/QTest>
#include <filesystem>
#include <fstream>

#include "platform/qt/message_box.h"
#include "tests/qt/gui_fixture.h"
#include "viewer/qt/clickable_label.h"
#include "viewer/qt/glass_view.h"
#include "viewer/qt/help_form.h"
#include "viewer/qt/main_form.h"
#include "viewer/qt/name_edit.h"

namespace hoofline::gui_test {
namespace {

using MainWindow = ViewerTest;

// The fill expected behind the labels whose table row has green set.
const QColor kMoneyGreen(192, 220, 192);

// Start must run first, as it makes the window the checks read. The labels are compared by a table
// keyed on object name, and the caret is measured from a picture of the field.
TEST_F(MainWindow, ControlsHaveTheirPlacesCaptionsAndColours) {
  Start();
  EXPECT_EQ(form_->size(), QSize(970, 557));
  EXPECT_EQ(form_->windowTitle(), QString::fromStdString(folders_->dir.File("Exec/Hoofline32")));
  EXPECT_EQ(form_->palette().color(QPalette::Window), QColor(255, 253, 248));
  EXPECT_EQ(form_->nameEdit()->geometry(), QRect(4, 4, 440, 43));
  EXPECT_EQ(form_->glass()->geometry(), QRect(0, 51, 972, 411));
  EXPECT_EQ(form_->glass()->fontPixelHeight(), 16);
  EXPECT_EQ(form_->glass()->cursor().shape(), Qt::ForbiddenCursor);
  // Tab must not be able to land on the glass, so its policy may not contain the tab bit; other
  // bits are left open.
  EXPECT_EQ(form_->glass()->focusPolicy() & Qt::TabFocus, 0);

  // One row for each label. The place is left, top, width and height; green decides whether the
  // label fills its background, and the fill colour is compared only when it does.
  struct Expected {
    const char* name;
    const char* caption;
    QRect place;
    int pixels;
    bool bold;
    bool green;
  };
  const Expected labels[] = {
      {"ORIENT", "[orient]", {444, 4, 180, 45}, 24, false, false},
      {"AlternateView", "0", {630, 10, 30, 30}, 16, true, true},
      {"HardCopyLabel", "PRINT", {675, 10, 90, 30}, 24, false, true},
      {"WebLinkLabel", "Web Links", {35, 477, 180, 60}, 19, true, true},
      {"f9label", "F9 ", {35, 522, 30, 15}, 13, false, true},
      {"ChartLabel", "PDF Resources", {275, 477, 180, 60}, 19, true, true},
      {"f10label", "F10", {275, 522, 30, 15}, 13, false, true},
      {"TrainerLabel", "TRAINER", {515, 477, 180, 60}, 21, true, true},
      {"f11label", "F11", {515, 522, 30, 12}, 13, false, true},
      {"JockeyLabel", "JOCKEY", {755, 477, 180, 60}, 21, true, true},
      {"f12label", "F12", {755, 522, 30, 15}, 13, false, true},
  };
  for (const Expected& e : labels) {
    SCOPED_TRACE(e.name);
    ClickableLabel* label = form_->label(e.name);
    // A missing label ends the test here, because the checks below dereference the pointer.
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), e.caption);
    EXPECT_EQ(label->geometry(), e.place);
    EXPECT_EQ(label->font().pixelSize(), e.pixels);
    EXPECT_EQ(label->font().bold(), e.bold);
    EXPECT_EQ(label->font().family(), "DejaVu Sans Mono");
    EXPECT_EQ(label->autoFillBackground(), e.green);
    if (e.green) {
      EXPECT_EQ(label->background(), kMoneyGreen);
    }
    EXPECT_EQ(label->alignment(), Qt::AlignCenter);
  }
  // The buttons must exist under these names but stay hidden and disabled.
  for (const char* name : {"ChartButton", "TrainerButton", "JockeyButton"}) {
    auto* button = form_->findChild<QPushButton*>(name);
    ASSERT_NE(button, nullptr) << name;
    EXPECT_FALSE(button->isVisible());
    EXPECT_FALSE(button->isEnabled());
    // The window's 12-pixel font, as every control without a font of its own.
    EXPECT_EQ(button->font().pixelSize(), 12);
    EXPECT_EQ(button->font().family(), "DejaVu Sans Mono");
  }
  EXPECT_EQ(form_->font().pixelSize(), 12);

  // The field: black, flat, aqua, fixed-pitch text of at most 32 pixels in which 24 characters
  // fit, the 6 x 42 caret.
  NameEdit* field = form_->nameEdit();
  EXPECT_FALSE(field->hasFrame());
  EXPECT_EQ(field->palette().color(QPalette::Base), QColor(0, 0, 0));
  EXPECT_EQ(field->palette().color(QPalette::Text), QColor(0, 255, 255));
  EXPECT_LE(field->font().pixelSize(), 32);
  // The 24 widest letters, 4 pixels and the 6 of the caret must fit into the field's 440, which
  // leaves 430 / 24, or about 17.9 pixels, for a character.
  EXPECT_LE(QFontMetrics(field->font()).horizontalAdvance(QString(24, 'W')) + 4 + 6, 440);
  EXPECT_EQ(field->font(), NameEdit::FieldFont());
  // ... and the largest such size.
  if (field->font().pixelSize() < 32) {
    // One pixel size more must overflow the 440. At 32 the upper limit itself is the reason to
    // stop, so the check is skipped. Fractional metrics keep rounding from hiding a narrow
    // overflow.
    QFont larger = field->font();
    larger.setPixelSize(larger.pixelSize() + 1);
    EXPECT_GT(QFontMetricsF(larger).horizontalAdvance(QString(24, 'W')) + 4 + 6, 440);
  }
  EXPECT_EQ(field->cursor().shape(), Qt::PointingHandCursor);
  // The caret has to be showing when the picture below is taken, or there would be no columns to
  // count.
  EXPECT_TRUE(field->caretShown());
  const QImage shot = field->grab().toImage();
  // A column belongs to the caret when exactly kCaretHeight of its pixels are aqua. Text is aqua
  // too, so the count is made before anything is typed.
  int caretColumns = 0;
  for (int x = 0; x < shot.width(); ++x) {
    int aqua = 0;
    for (int y = 0; y < shot.height(); ++y) aqua += shot.pixelColor(x, y) == QColor(0, 255, 255);
    if (aqua == NameEdit::kCaretHeight) ++caretColumns;
  }
  EXPECT_EQ(caretColumns, NameEdit::kCaretWidth);
}

// The field is made while the default font is its own; the default is set back after.
TEST_F(MainWindow, LeavesTheApplicationsDefaultFontAsItWas) {
  // Taken before Start, so that a default font changed during start-up and not set back shows as a
  // difference.
  const QFont before = QGuiApplication::font();
  Start();
  EXPECT_EQ(QGuiApplication::font(), before);
  const QLabel plain;  // a widget with no font of its own
  EXPECT_EQ(plain.font(), before);
  EXPECT_EQ(form_->nameEdit()->font(), NameEdit::FieldFont());
}

TEST_F(MainWindow, StartUpNoticeFillsGlassAndItsBoxLinesJoin) {
  Start();
  const QStringList lines = GlassLines();
  // Ends the test on a wrong count, since the fixed indexes up to 22 below need the lines to be
  // there.
  ASSERT_EQ(lines.size(), 24);
  // 8 blanks, a corner, 60 bars, a corner and 9 blanks: 79 characters.
  EXPECT_EQ(lines.at(2),
            QString(8, ' ') + "╔" + QString(60, QChar(0x2550)) + "╗" + QString(9, ' '));
  EXPECT_TRUE(lines.at(3).contains("* IMPORTANT SYMBOL ADJUSTMENT FOR OFF/SYNTHETIC TRACKS *"));
  EXPECT_TRUE(lines.at(22).contains("updated through :"));

  // Drawn in a grid of 80 columns of 12 pixels: the top line of the box is one unbroken run of
  // lit pixels from its corner to the other corner.
  const QImage shot = form_->glass()->grab().toImage();
  // With rows 16 pixels high this is 2 * 16 + 8 = 40. The scan covers 36 to 44, so the bar need
  // not lie exactly on the middle.
  const int row = 2 * 16 + 16 / 2;  // the middle of line 2's cell
  // The longest run within one pixel row. The count starts again in each row and at each dark
  // pixel, so a gap between two characters cuts the run and pieces from different rows never add
  // up.
  int longestRun = 0;
  for (int y = row - 4; y <= row + 4; ++y) {
    int run = 0;
    for (int x = 0; x < shot.width(); ++x) {
      run = shot.pixelColor(x, y).green() > 128 ? run + 1 : 0;  // lit (the edges are smoothed)
      longestRun = std::max(longestRun, run);
    }
  }
  // The 60 bars of 12 pixels make 720; the corners may add to that, so the run can be longer.
  EXPECT_GE(longestRun, 60 * 12);
}

TEST_F(MainWindow, WideLayoutIsCentredSidewaysAndHalfWayUp) {
  Start();
  const QRect screen = form_->screen()->availableGeometry();
  // The frame's height is used, caption included. With an area 768 high from 0 and a frame of 557,
  // the centred top is 105 and the expected one 52. The tolerances below allow for rounding and
  // placement by the window system.
  const int centredTop = screen.y() + (screen.height() - form_->frameGeometry().height()) / 2;
  const int halfWayTop = centredTop / 2;
  EXPECT_NEAR(form_->pos().y(), halfWayTop, 2);
  EXPECT_NEAR(form_->frameGeometry().center().x(), screen.center().x(), 3);
}

TEST_F(MainWindow, CompactLayoutMovesTheLabelsAndGoesToTheTopEdge) {
  // Set before Start, so that the window comes up compact instead of being changed afterwards.
  wideLayout_ = false;
  Start();
  EXPECT_EQ(form_->size(), QSize(804, 602));
  EXPECT_EQ(form_->glass()->size(), QSize(806, 456));
  EXPECT_EQ(form_->glass()->fontPixelHeight(), 19);
  // 24 rows of 19 pixels fill the glass's height of 456 exactly.
  EXPECT_EQ(form_->glass()->VisibleRowCount(), 24);
  // The two name lists below share this index: each key label stands under its big label at the
  // same left edge, 45 pixels lower.
  const int lefts[] = {12, 212, 412, 612};
  const char* big[] = {"WebLinkLabel", "ChartLabel", "TrainerLabel", "JockeyLabel"};
  const char* small[] = {"f9label", "f10label", "f11label", "f12label"};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(form_->label(big[i])->pos(), QPoint(lefts[i], 525)) << big[i];
    EXPECT_EQ(form_->label(small[i])->pos(), QPoint(lefts[i], 570)) << small[i];
  }
  EXPECT_EQ(form_->pos().y(), 0);
}

// One viewer.ini and its outcome: the file's text, the window size it must lead to and the number
// of messages shown on the way.
struct IniCase {
  const char* name;
  const char* ini;
  QSize size;
  int messages;
  // Makes the test library print the case by its name instead of its raw bytes.
  friend void PrintTo(const IniCase& c, std::ostream* out) { *out << c.name; }
};

// Joins the viewer fixture with the parameter, so a test body can use both the window helpers and
// GetParam.
class ViewerIni : public ViewerTest, public ::testing::WithParamInterface<IniCase> {};

TEST_P(ViewerIni, ChoosesTheLayoutBeforeTheFirstShowing) {
  const IniCase& c = GetParam();
  // The file has to be in place before the window reads its settings, so it is written from this
  // hook and not after Start. The stream is a temporary: it is flushed and closed at the end of
  // its statement.
  adjustSettings_ = [&](ViewerSettings& settings) {
    std::filesystem::create_directories(settings.ResourcesFolder());
    std::ofstream(settings.ResourcesFolder() + "/viewer.ini") << c.ini;
  };
  Start();
  EXPECT_EQ(form_->size(), c.size);
  // The flag must agree with the size: 970 wide means the wide layout, 804 the compact one.
  EXPECT_EQ(form_->core().WideLayout, c.size.width() == 970);
  EXPECT_EQ(messages_.size(), c.messages);
  if (c.size.width() == 804) {
    EXPECT_EQ(form_->pos().y(), 0);
  }
}

// The compact case mixes a comment, a section line, blanks around the key and value, capitals and
// a carriage return, and must still be understood. An unknown value gives the wide layout and one
// message; an empty file gives the wide layout and none. The last argument turns the names into
// test names, so they must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Layouts, ViewerIni,
    ::testing::Values(
        IniCase{"compact", "; the layout\n[Viewer]\n  layout = Compact \r\n", {804, 602}, 0},
        IniCase{"wide", "Layout=wide\n", {970, 557}, 0},
        IniCase{"unknown", "Layout=tall\n", {970, 557}, 1}, IniCase{"empty", "", {970, 557}, 0}),
    [](const ::testing::TestParamInfo<IniCase>& info) { return std::string(info.param.name); });

TEST_F(MainWindow, AViewerIniThatIsNoFileIsReportedAndTheWideLayoutKept) {
  adjustSettings_ = [&](ViewerSettings& settings) {
    // A folder takes the file's name, so the path exists but cannot be read as a text file.
    std::filesystem::create_directories(settings.ResourcesFolder() + "/viewer.ini");
  };
  Start();
  EXPECT_EQ(form_->size(), QSize(970, 557));
  ASSERT_EQ(messages_.size(), 1);
  EXPECT_TRUE(messages_.at(0).contains("viewer.ini")) << messages_.at(0).toStdString();
}

TEST_F(MainWindow, AlternateViewStepsBackToZeroAfterFourClicks) {
  Start();
  ClickableLabel* label = form_->label("AlternateView");
  // The label starts at 0, so four clicks give 1, 2, 3 and 0 again. Text and core value are
  // compared after each click, because either could move without the other.
  for (const char* digit : {"1", "2", "3", "0"}) {
    Click(label);
    EXPECT_EQ(label->text(), digit);
    EXPECT_EQ(QString::number(form_->core().FigureView), digit);
  }
  EXPECT_EQ(QApplication::focusWidget(), form_->nameEdit());
}

// Each click flips the flag, but the new top edge depends on the layout being left: from wide the
// window goes to 0, from compact its top is halved. The left edge stays.
TEST_F(MainWindow, OrientMovesTheWindowUpAndFlipsTheLayoutFlag) {
  Start();
  ClickableLabel* orient = form_->label("ORIENT");
  const QSize size = form_->size();
  const QRect glass = form_->glass()->geometry();
  const int left = form_->pos().x();
  Click(orient);
  EXPECT_FALSE(form_->core().WideLayout);
  EXPECT_EQ(form_->pos(), QPoint(left, 0));
  // From compact the top is halved, and half of 0 is 0, so the window stays at the edge while the
  // flag goes back.
  Click(orient);
  EXPECT_TRUE(form_->core().WideLayout);
  EXPECT_EQ(form_->pos().y(), 0);
  // Dragged down to 300 with the flag at 0, a click halves the top edge.
  Click(orient);
  form_->move(left, 300);
  // The flag is 0 again after the third click, so this one takes the halving branch: 300 / 2 =
  // 150.
  Click(orient);
  EXPECT_EQ(form_->pos(), QPoint(left, 150));
  // Neither the size nor the controls change.
  EXPECT_EQ(form_->size(), size);
  EXPECT_EQ(form_->glass()->geometry(), glass);
}

TEST_F(MainWindow, PressOnGlassHoldsTheHelpWindowUntilReleaseAndRunsNoLookup) {
  Start();
  ShowHorse("ALPHA");
  const QStringList before = GlassLines();
  // An unfinished name is left in the field. A lookup started by the mouse would change the glass
  // or the field, and both are compared below.
  Type(form_.get(), "BR");
  GlassView* glass = form_->glass();
  // Press and release are sent separately, so the state between them can be checked.
  QTest::mousePress(glass, Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
  HelpForm* help = form_->helpForm();
  EXPECT_TRUE(help->isVisible());
  EXPECT_EQ(help->windowTitle(), "HELP");
  EXPECT_EQ(help->size(), QSize(384, 262));
  EXPECT_NEAR(help->frameGeometry().center().x(), form_->frameGeometry().center().x(), 3);
  // The field keeps the keyboard and its text; the screen keeps the horse.
  QCoreApplication::processEvents();
  EXPECT_EQ(GlassLines(), before);
  EXPECT_EQ(QApplication::focusWidget(), form_->nameEdit());
  QTest::mouseRelease(glass, Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
  EXPECT_FALSE(help->isVisible());
  // The title changes as the window is hidden, so it tells a finished help display from one still
  // held.
  EXPECT_EQ(help->windowTitle(), "OKAY");
  QCoreApplication::processEvents();
  EXPECT_EQ(GlassLines(), before);
  EXPECT_EQ(form_->nameEdit()->text(), "BR");
  EXPECT_EQ(QApplication::focusWidget(), form_->nameEdit());
}

TEST_F(MainWindow, TabAndHomeShowTheirMessagesAndTheFieldKeepsTheFocus) {
  Start();
  Press(form_.get(), Qt::Key_Tab);
  Press(form_.get(), Qt::Key_Home);
  // The whole list is compared, which checks the order and that neither key shows a second
  // message.
  EXPECT_EQ(messages_, (QStringList{"TAB", "[HOME]"}));
  EXPECT_EQ(QApplication::focusWidget(), form_->nameEdit());
}

// The real message box: it has the keyboard while it is up, and the name field has it again
// the moment the box is gone.
TEST_F(MainWindow, AMessageBoxTakesTheKeyboardAndHandsItBackToTheNameField) {
  Start();
  // Takes away the fixture's handler, which otherwise collects the texts in messages_, so that a
  // real box opens.
  SetMessageBoxHandler(nullptr);
  // Set up before the key press, because the box runs its own event loop and Press does not return
  // until it is closed. The callback answers it from inside that loop.
  auto watch = WhenModal<QMessageBox>([](QMessageBox* box) {
    EXPECT_EQ(box->text(), "[HOME]");
    EXPECT_EQ(box->windowTitle(), QApplication::applicationName());
    EXPECT_EQ(QApplication::focusWidget(), box->button(QMessageBox::Ok));
    Press(box, Qt::Key_Return);
  });
  Press(form_.get(), Qt::Key_Home);
  // Without this check the expectations in the callback could be skipped unnoticed if no box came
  // up.
  ASSERT_TRUE(watch.ran());
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_EQ(QApplication::activeWindow(), form_.get());
  EXPECT_EQ(QApplication::focusWidget(), form_->nameEdit());
  Type(form_.get(), "ALPHA");
  EXPECT_EQ(form_->nameEdit()->text(), "ALPHA");
}

TEST_F(MainWindow, FieldHoldsTwentyFourCharactersOfTheNameAlphabet) {
  Start();
  // 26 letters are typed; Y and Z find the field full and are dropped.
  Type(form_.get(), "abcdefghijklmnopqrstuvwxyz");
  EXPECT_EQ(form_->nameEdit()->text(), "ABCDEFGHIJKLMNOPQRSTUVWX");
  form_->nameEdit()->clear();
  // Apostrophe, hyphen, full stop, at sign and blank are kept, while 9 and # are dropped. The
  // blank stays at the end of the text until Backspace removes it.
  Type(form_.get(), "o'b-r.@ 9#");
  EXPECT_EQ(form_->nameEdit()->text(), "O'B-R.@ ");
  Press(form_.get(), Qt::Key_Backspace);
  EXPECT_EQ(form_->nameEdit()->text(), "O'B-R.@");
}

TEST_F(MainWindow, StoreErrorInACommandIsShownAndOnlyThatCommandIsAbandoned) {
  Start();
  ShowHorse("ALPHA");
  // Counted before the charts are closed, so the failed command can be shown to have added no
  // lines.
  const auto lines = GlassLines().size();
  db_.charts.ChartClose();  // every chart read now fails
  Type(form_.get(), "ALPHA");
  Press(form_.get(), Qt::Key_Return);
  ASSERT_TRUE(WaitForNameField());
  ASSERT_EQ(messages_.size(), 1);
  // The wording is left open; the message just has to say something.
  EXPECT_FALSE(messages_.at(0).isEmpty());
  EXPECT_EQ(GlassLines().size(), lines);
  // The viewer goes on: the name field takes the next name.
  Type(form_.get(), "DELTA");
  EXPECT_EQ(form_->nameEdit()->text(), "DELTA");
  EXPECT_TRUE(form_->isVisible());
}

TEST_F(MainWindow, WritesItsDesktopShortcutAndRemovesTheLaunchersOnA64BitSystem) {
  // Declared out here because the desktop folder is known only inside the hook, while the path is
  // needed again after Start.
  std::filesystem::path launcherShortcut;
  adjustSettings_ = [&](ViewerSettings& settings) {
    launcherShortcut =
        std::filesystem::path(settings.desktopFolder) / "Quillmoor HOOFLINE-16.desktop";
    // The launcher's shortcut must exist before the start, or its absence at the end would prove
    // nothing.
    std::ofstream(launcherShortcut) << "[Desktop Entry]\n";
  };
  Start();
  const std::filesystem::path own =
      std::filesystem::path(folders_->Desktop()) / "Quillmoor HOOFLINE-32.desktop";
  ASSERT_TRUE(std::filesystem::exists(own));
  std::ifstream in(own);
  // The extra parentheses round the first iterator keep the line from being read as a function
  // declaration.
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find(folders_->dir.File("Exec/Hoofline32")), std::string::npos) << text;
  EXPECT_FALSE(std::filesystem::exists(launcherShortcut));
}

}  // namespace
}  // namespace hoofline::gui_test
