// The horse picker and the horse history window, opened from the name field.
#include <QAbstractItemModel>
#include <QApplication>
#include <QCompleter>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QWheelEvent>
#include <QtTest/QTest>
#include <fstream>
#include <sstream>

#include "platform/qt/key_posting.h"
#include "platform/qt/message_box.h"
#include "tests/qt/gui_fixture.h"
#include "viewer/qt/glass_view.h"
#include "viewer/qt/horse_history_window.h"
#include "viewer/qt/horse_picker_window.h"
#include "viewer/qt/main_form.h"
#include "viewer/qt/name_edit.h"
#include "viewer/qt/person_picker_dialog.h"
#include "viewer/qt/row_list.h"
#include "viewer/windows/horse_history.h"
#include "viewer/windows/window_keys.h"

namespace hoofline::gui_test {
namespace {

using HorsePickerWindowTest = ViewerTest;
using HistoryWindowTest = ViewerTest;

// Drives the horse picker, the trainer picker and the history window from the main window's name
// field and checks the report screen and the history that result. Each modal window is handled by
// a watcher armed before the key that opens it; what the watcher sees goes into captured variables
// or is checked on the spot, and its last step closes the window so that the main window can go
// on. The horses shown first in a test fill the history, newest in row 0. This helper gives the
// first row that starts with the prefix, or -1 when there is none, so 0 counts as found.
int RowStartingWith(const RowList* list, const QString& prefix) {
  const QStringList rows = list->RowTexts();
  for (int i = 0; i < rows.size(); ++i) {
    if (rows.at(i).startsWith(prefix)) return i;
  }
  return -1;
}

TEST_F(HorsePickerWindowTest, UnknownNameOffersTheNeighboursAndAPressedRowIsShown) {
  Start();
  // Set after the checks in the watcher, so it also shows that they were reached.
  bool checked = false;
  auto watch = WhenModal<HorsePickerWindow>([&](HorsePickerWindow* picker) {
    RowList* list = picker->list();
    EXPECT_EQ(QApplication::focusWidget(), list);
    // 15 rows of 37 pixels, yellow bold names on black, row 7 selected.
    EXPECT_EQ(list->count(), 15);
    // Fifteen rows of 37 pixels take 555 of the 559, which leaves 4 over.
    EXPECT_EQ(list->size(), QSize(576, 559));
    EXPECT_EQ(picker->size(), QSize(576, 559));
    // The distance between two row tops is the row height, whatever margin lies above the first
    // row.
    EXPECT_EQ(list->visualItemRect(list->item(1)).top() - list->visualItemRect(list->item(0)).top(),
              37);
    EXPECT_EQ(list->font().pixelSize(), 37);
    EXPECT_TRUE(list->font().bold());
    EXPECT_EQ(list->palette().color(QPalette::Text), QColor(255, 255, 0));
    EXPECT_EQ(list->currentRow(), 7);
    // Placed just below the main window's top edge, near its left edge.
    EXPECT_EQ(picker->pos(), form_->pos() + QPoint(4, 24));
    const int bravo = RowStartingWith(list, "BRAVO");
    // On a miss the failure prints all rows, which shows what neighbours were offered instead.
    EXPECT_GE(bravo, 0) << list->RowTexts().join('|').toStdString();
    checked = true;
    // Comes last, because the press chooses the row and ends the picker.
    PressRow(list, bravo);
  });
  ShowHorse("BRAVA");
  EXPECT_TRUE(watch.ran());
  EXPECT_TRUE(checked);
  EXPECT_TRUE(GlassText(24).contains("4^BRAVO")) << GlassText(24).toStdString();
  EXPECT_EQ(form_->core().history.Row(0).substr(0, 5), "BRAVO");
}

TEST_F(HorsePickerWindowTest, KeysScrollAndChooseEscAndTheCloseBoxCancel) {
  Start();
  // Down to the last row, one more Down scrolls the names and keeps the selection there; Enter
  // chooses that row.
  QString chosen;
  auto watch = WhenModal<HorsePickerWindow>([&](HorsePickerWindow* picker) {
    RowList* list = picker->list();
    // The selection starts on row 7, so seven presses bring it to 14, the last of the 15 rows.
    for (int i = 0; i < 7; ++i) Press(picker, Qt::Key_Down);
    EXPECT_EQ(list->currentRow(), 14);
    const QStringList before = list->RowTexts();
    Press(picker, Qt::Key_Down);
    EXPECT_EQ(list->currentRow(), 14);
    // The names moved up by one: new rows 0 to 13 are the old rows 1 to 14, and row 14 has a name
    // that was not there before.
    EXPECT_EQ(list->RowTexts().mid(0, 14), before.mid(1, 14));
    EXPECT_NE(list->RowTexts().at(14), before.at(14));
    // Copied while the picker is open, for the comparison with the report after it has closed.
    chosen = list->item(14)->text();
    Press(picker, Qt::Key_Return);
  });
  ShowHorse("ALPHB");
  ASSERT_TRUE(watch.ran());
  // Each side is cut to the length of the other, so the two agree when one is the beginning of the
  // other; a name that is padded or shortened on one side still matches.
  EXPECT_EQ(QString::fromStdString(form_->core().report.ChosenHorseName).left(chosen.size()),
            chosen.left(static_cast<int>(form_->core().report.ChosenHorseName.size())));

  for (int how = 0; how < 2; ++how) {
    SCOPED_TRACE(how == 0 ? "Esc" : "close box");
    auto cancel = WhenModal<HorsePickerWindow>([&](HorsePickerWindow* picker) {
      if (how == 0) {
        Press(picker, Qt::Key_Escape);
      } else {
        picker->close();
      }
    });
    // GLASS keeps its earlier lines and a screen adds 24, so this count is also the index at which
    // the next screen begins.
    const auto linesBefore = GlassLines().size();
    ShowHorse("ALPHB");
    ASSERT_TRUE(cancel.ran());
    // Nothing chosen: the lookup shows a blank screen.
    EXPECT_EQ(GlassLines().size(), linesBefore + 24);
    EXPECT_EQ(GlassText(static_cast<int>(linesBefore)).trimmed(), "");
  }
}

// A key that comes as the picker closes (posted the moment it finishes, however it is closed)
// reaches the main window's name field, as a user's next key does: Enter on the then empty
// field offers the history.
TEST_F(HorsePickerWindowTest, EnterPostedAsThePickerClosesReachesTheNameField) {
  Start();
  // Puts a name into the history, so that the later Enter has something to offer.
  ShowHorse("ALPHA");
  using Close = std::function<void(HorsePickerWindow*)>;
  const std::pair<const char*, Close> closings[] = {
      {"Enter chooses", [](HorsePickerWindow* picker) { Press(picker, Qt::Key_Return); }},
      {"Esc", [](HorsePickerWindow* picker) { Press(picker, Qt::Key_Escape); }},
      {"close box", [](HorsePickerWindow* picker) { picker->close(); }},
  };
  for (const auto& [how, close] : closings) {
    SCOPED_TRACE(how);
    // The init-capture makes a copy of `close`, as a structured binding cannot be captured by
    // reference before C++20.
    auto pick = WhenModal<HorsePickerWindow>([&, close = close](HorsePickerWindow* picker) {
      // Connected before the picker is closed, or the signal would be missed. The same picker
      // object comes back in each pass, so the connection must end after one signal; otherwise the
      // second pass would post Enter twice and the third three times.
      QObject::connect(
          picker, &QDialog::finished, picker, [] { PostKeyPressAndRelease(kKeyEnter); },
          Qt::SingleShotConnection);
      close(picker);
    });
    bool historyOffered = false;
    // Armed before the lookup, because the posted Enter opens the history without any further key
    // from the test. Esc then closes it, so that the next pass can start.
    auto history = WhenModal<HorseHistoryWindow>([&](HorseHistoryWindow* window) {
      historyOffered = true;
      Press(window, Qt::Key_Escape);
    });
    ShowHorse("ALPHB");
    ASSERT_TRUE(pick.ran());
    // The posted key may be handled only after ShowHorse has returned, hence the wait.
    EXPECT_TRUE(WaitUntil([&] { return historyOffered; }));
    ASSERT_TRUE(WaitForNameField());
  }
}

TEST_F(HorsePickerWindowTest, TheWheelScrollsThePickersAndTheTrainerPickerShowsWhatWasTyped) {
  // Added before Start(), which loads the fixture. They give the wheel rows to move over and the
  // typed TRA names to match.
  for (const char* name : {"TRAINER TWO", "TRAINER THREE", "TRAINER FOUR", "TRAINER FIVE"}) {
    fixture_.AddTrainer(name);
  }
  Start();
  ShowHorse("ALPHA");
  int pickerBefore = -1, pickerAfter = -1, personBefore = -1, personAfter = -1;
  QString captionBefore, captionTyped;
  // The wheel turned over a list's rows.
  auto turn = [](QWidget* rows, int notches) {
    // Qt counts 120 units of angle to a notch: -1 gives -120, down the list, and 1 gives 120, up
    // the list. The event is sent, not posted, so the selection can be read as soon as `turn`
    // returns.
    QWheelEvent wheel(QPointF(50, 50), rows->mapToGlobal(QPointF(50, 50)), QPoint(),
                      QPoint(0, 120 * notches), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                      false);
    QApplication::sendEvent(rows, &wheel);
  };
  auto horses = WhenModal<HorsePickerWindow>([&](HorsePickerWindow* window) {
    pickerBefore = window->list()->currentRow();
    // The event goes to the viewport, the widget of a Qt item view that lies under the mouse.
    turn(window->list()->viewport(), -1);  // a notch towards the user: down the list
    pickerAfter = window->list()->currentRow();
    window->close();
  });
  Type(form_.get(), "ALPHZ");
  Press(form_.get(), Qt::Key_Return);
  ASSERT_TRUE(WaitUntil([&] { return horses.ran(); }));
  ASSERT_TRUE(WaitForNameField());
  // One notch moves the selection by three rows, for example from row 7 to row 10.
  EXPECT_EQ(pickerAfter, pickerBefore + 3);

  auto people = WhenModal<PersonPickerDialog>([&](PersonPickerDialog* window) {
    // Read before anything is typed, since typing replaces the caption with the letters so far.
    captionBefore = window->windowTitle();
    personBefore = window->list()->currentRow();
    turn(window->list()->viewport(), 1);
    personAfter = window->list()->currentRow();
    Type(window, "TRA");
    captionTyped = window->windowTitle();
    window->close();
  });
  Press(form_.get(), Qt::Key_F11);
  ASSERT_TRUE(WaitUntil([&] { return people.ran(); }));
  ASSERT_TRUE(WaitForNameField());
  EXPECT_EQ(captionBefore, "NoSuchTRAINER");
  EXPECT_EQ(captionTyped, "Trainer: TRA");
  // Asks only for a move, not for its distance, as the way up can end at the top of the list.
  EXPECT_NE(personAfter, personBefore);
}

TEST_F(HistoryWindowTest, EnterOnAnEmptyFieldOffersTheHistoryAndShowsTheChosenHorse) {
  Start();
  // Three lookups in this order leave CHARLIE in row 0, BRAVO in row 1 and ALPHA in row 2.
  ShowHorse("ALPHA");
  ShowHorse("BRAVO");
  ShowHorse("CHARLIE");
  bool checked = false;
  auto watch = WhenModal<HorseHistoryWindow>([&](HorseHistoryWindow* window) {
    RowList* list = window->list();
    EXPECT_EQ(QApplication::focusWidget(), list);
    EXPECT_EQ(window->windowTitle(), "Horse History");
    EXPECT_EQ(window->size(), QSize(270, 664));
    // The list takes 634 of the window's 664 pixels in height; the buttons start right below it.
    EXPECT_EQ(list->geometry(), QRect(0, 0, 270, 634));
    EXPECT_EQ(list->count(), 30);
    EXPECT_EQ(list->font().pixelSize(), 21);
    EXPECT_EQ(list->palette().color(QPalette::Text), QColor(0, 255, 255));
    EXPECT_EQ(list->palette().color(QPalette::Base), QColor(64, 64, 64));
    EXPECT_EQ(window->pos().x(), form_->pos().x() + 4);
    // Empty slots show as blank rows.
    EXPECT_EQ(list->RowTexts().mid(0, 4), (QStringList{"CHARLIE", "BRAVO", "ALPHA", ""}));
    EXPECT_EQ(list->currentRow(), 0);
    // Down twice reaches ALPHA; a third Down does not step onto the empty slot.
    Press(window, Qt::Key_Down);
    Press(window, Qt::Key_Down);
    Press(window, Qt::Key_Down);
    EXPECT_EQ(list->currentRow(), 2);
    checked = true;
    Press(window, Qt::Key_Return);
  });
  // The field is empty after a lookup, so Enter alone opens the history; the call gives back the
  // screen that follows the choice.
  const QString screen = PressForScreen(Qt::Key_Return);
  ASSERT_TRUE(WaitForNameField());
  EXPECT_TRUE(watch.ran());
  EXPECT_TRUE(checked);
  EXPECT_TRUE(screen.contains("4^ALPHA"));
  // The chosen name moves from row 2 to row 0 and the two above it each go down one row, with no
  // second entry for ALPHA.
  EXPECT_EQ(form_->core().history.Row(0), "ALPHA");
  EXPECT_EQ(form_->core().history.Row(1), "CHARLIE");
  EXPECT_EQ(form_->core().history.Row(2), "BRAVO");
}

TEST_F(HistoryWindowTest, EscCancelsAndTheFirstNameIsShownAgain) {
  Start();
  ShowHorse("ALPHA");
  ShowHorse("BRAVO");
  auto watch = WhenModal<HorseHistoryWindow>(
      [&](HorseHistoryWindow* window) { Press(window, Qt::Key_Escape); });
  // Unlike the horse picker, whose cancelling leaves a blank screen, a cancelled history shows the
  // horse of row 0.
  const QString screen = PressForScreen(Qt::Key_Return);
  EXPECT_TRUE(watch.ran());
  EXPECT_TRUE(screen.contains("4^BRAVO"));
  EXPECT_EQ(form_->core().history.Row(0), "BRAVO");
}

TEST_F(HistoryWindowTest, MousePressChoosesSaveAndLoadPromptAndKeepTheWindowOpen) {
  Start();
  ShowHorse("ALPHA");
  ShowHorse("BRAVO");
  auto watch = WhenModal<HorseHistoryWindow>([&](HorseHistoryWindow* window) {
    auto* save = window->findChild<QPushButton*>("SaveButton");
    auto* load = window->findChild<QPushButton*>("LoadButton");
    auto* clear = window->findChild<QPushButton*>("ClearButton");
    ASSERT_TRUE(save && load && clear);
    // Buttons 88 wide stand one pixel apart: the first covers 1 to 88, the second starts at 90,
    // ends at 177, and the third starts at 179.
    EXPECT_EQ(save->geometry(), QRect(1, 634, 88, 32));
    EXPECT_EQ(load->geometry(), QRect(90, 634, 88, 32));
    EXPECT_EQ(clear->geometry(), QRect(179, 634, 88, 32));
    // The window ends when its list loses the focus, so a button that took the focus on a click
    // would close it. The click order also fixes the order of the recorded prompts.
    for (QPushButton* button : {save, load, clear}) {
      EXPECT_EQ(button->focusPolicy(), Qt::NoFocus);  // not reached with Tab
      Click(button);
    }
    // Each entry is the prompt's caption and its label, joined by a bar.
    EXPECT_EQ(prompts_, (QStringList{"SAVE name: |list name: ", "LOAD name|list name: "}));
    // CLEAR asks first; No keeps the rows.
    EXPECT_EQ(questions_.size(), 1);
    EXPECT_EQ(form_->core().history.Row(1), "ALPHA");
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), window->list());
    // A press on an empty slot keeps the window open; a press on a name chooses it.
    PressRow(window->list(), 5);
    EXPECT_TRUE(window->isVisible());
    // The right button chooses as well; row 1 is ALPHA, the older of the two names.
    PressRow(window->list(), 1, Qt::RightButton);
  });
  const QString screen = PressForScreen(Qt::Key_Return);
  EXPECT_TRUE(watch.ran());
  EXPECT_TRUE(screen.contains("4^ALPHA"));
}

// SAVE writes a named list, CLEAR (after Yes) blanks every row, LOAD brings the list back; the
// window stays open on its list with row 0 selected after each, and Esc still closes it.
TEST_F(HistoryWindowTest, SaveClearAndLoadANamedList) {
  Start();
  ShowHorse("ALPHA");
  ShowHorse("BRAVO");
  // Taken from the front, one for each prompt: the first SAVE, the second SAVE with a name that is
  // refused, then LOAD. A changed click order below needs a changed list here.
  QStringList answers{"Week", "bad/name", "Week"};
  QStringList captions;
  SetTextPromptHandler([&](const QString& caption, const QString&) {
    captions << caption;
    return std::optional<QString>(answers.takeFirst());
  });
  // CLEAR asks first, and only Yes lets it blank the rows.
  yesNoAnswer_ = true;
  QStringList afterClear, afterLoad;
  bool checked = false;
  auto watch = WhenModal<HorseHistoryWindow>([&](HorseHistoryWindow* window) {
    auto* save = window->findChild<QPushButton*>("SaveButton");
    auto* load = window->findChild<QPushButton*>("LoadButton");
    auto* clear = window->findChild<QPushButton*>("ClearButton");
    // Moves the selection off row 0, without which the check after SAVE would hold even if nothing
    // reset it.
    Press(window, Qt::Key_Down);  // ALPHA selected
    Click(save);
    EXPECT_EQ(window->list()->currentRow(), 0);
    Click(clear);
    // Taken between CLEAR and LOAD, because LOAD fills the same rows again.
    afterClear = window->list()->RowTexts();
    Click(save);  // a bad name: told, nothing written
    Click(load);
    afterLoad = window->list()->RowTexts();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), window->list());
    EXPECT_EQ(window->list()->currentRow(), 0);
    checked = true;
    Press(window, Qt::Key_Escape);
  });
  PressForScreen(Qt::Key_Return);
  EXPECT_TRUE(watch.ran());
  ASSERT_TRUE(checked);
  // The window object outlives its closing, so it can still be asked whether it is visible.
  EXPECT_FALSE(form_->horseHistoryWindow()->isVisible());

  EXPECT_EQ(captions, (QStringList{"SAVE name: ", "SAVE name: ", "LOAD name"}));
  EXPECT_EQ(questions_.size(), 1);  // CLEAR's; the new list replaced nothing
  EXPECT_EQ(afterClear, QStringList(30, QString()));
  ASSERT_EQ(messages_.size(), 1);
  EXPECT_TRUE(messages_[0].startsWith("A list name is 1 to 31"));
  EXPECT_EQ(afterLoad.mid(0, 3), (QStringList{"BRAVO", "ALPHA", ""}));
  EXPECT_EQ(form_->core().history.Row(0), "BRAVO");
  // A free slot is stored as a marker and shown as a blank row, so the two checks compare with
  // different values.
  EXPECT_EQ(form_->core().history.Row(2), HorseHistory::kEmptySlot);
  // Binary mode keeps the carriage returns; two names of 5 letters with 2 bytes of line end each
  // make the 14 bytes compared below.
  std::ifstream file(folders_->Resources() + "/Week.Lst", std::ios::binary);
  std::stringstream bytes;
  bytes << file.rdbuf();
  EXPECT_EQ(bytes.str().substr(0, 14), "BRAVO\r\nALPHA\r\n");
}

// The real SAVE prompt over the history window: once it is cancelled, the history window has
// the keyboard again and its list takes the next keys.
TEST_F(HistoryWindowTest, TheSavePromptHandsTheKeyboardBackToTheHistoryWindow) {
  Start();
  ShowHorse("ALPHA");
  ShowHorse("BRAVO");
  SetTextPromptHandler(nullptr);
  // Written before the prompt opens, which offers the name without its extension. The temporary
  // stream closes at the end of the statement, so the file is complete.
  std::ofstream(folders_->Resources() + "/Mine.Lst") << "ALPHA\r\n";
  bool prompted = false;
  auto watch = WhenModal<HorseHistoryWindow>([&](HorseHistoryWindow* window) {
    // Armed inside the outer watcher, just before the click, as the prompt opens on top of the
    // history window.
    auto prompt = WhenModal<QInputDialog>([&](QInputDialog* dialog) {
      prompted = true;
      EXPECT_EQ(dialog->windowTitle(), "SAVE name: ");
      EXPECT_EQ(dialog->labelText(), "list name: ");
      // The saved names are offered as the user types.
      auto* edit = dialog->findChild<QLineEdit*>();
      ASSERT_TRUE(edit && edit->completer());
      EXPECT_EQ(edit->completer()->model()->index(0, 0).data().toString(), "Mine");
      Press(dialog, Qt::Key_Escape);
    });
    Click(window->findChild<QPushButton*>("SaveButton"));
    EXPECT_TRUE(prompt.ran());
    // Three separate conditions: the window is the top modal one, it is active, and its list has
    // the focus. The two keys that follow then show that they really arrive, by choosing ALPHA in
    // row 1.
    EXPECT_EQ(QApplication::activeModalWidget(), window);
    EXPECT_EQ(QApplication::activeWindow(), window);
    EXPECT_EQ(QApplication::focusWidget(), window->list());
    Press(window, Qt::Key_Down);  // ALPHA
    Press(window, Qt::Key_Return);
  });
  const QString screen = PressForScreen(Qt::Key_Return);
  EXPECT_TRUE(watch.ran());
  EXPECT_TRUE(prompted);
  EXPECT_TRUE(screen.contains("4^ALPHA"));
}

TEST_F(HistoryWindowTest, TheListLosingTheFocusEndsTheWindow) {
  Start();
  ShowHorse("ALPHA");
  ShowHorse("BRAVO");
  auto watch = WhenModal<HorseHistoryWindow>([&](HorseHistoryWindow* window) {
    Press(window, Qt::Key_Down);  // ALPHA selected, not chosen
    // Qt's focus policy governs Tab and clicks, not a direct setFocus call, so even this button
    // can take the focus from the list.
    window->findChild<QPushButton*>("ClearButton")->setFocus(Qt::OtherFocusReason);
  });
  const QString screen = PressForScreen(Qt::Key_Return);
  EXPECT_TRUE(watch.ran());
  EXPECT_FALSE(form_->horseHistoryWindow()->isVisible());
  // Nothing was chosen: the first row's horse is shown again.
  EXPECT_TRUE(screen.contains("4^BRAVO"));
  EXPECT_EQ(form_->core().history.Row(0), "BRAVO");
}

TEST_F(HistoryWindowTest, LeftAndRightStepThroughTheHistoryWithoutReorderingIt) {
  Start();
  ShowHorse("ALPHA");
  ShowHorse("BRAVO");
  ShowHorse("CHARLIE");  // history: CHARLIE, BRAVO, ALPHA
  struct Step {
    Qt::Key key;
    const char* shown;
  };
  // Right goes to older names and Left to newer ones: from row 0 to 1, 2, back to 1 and then 0.
  for (const Step& step : {Step{Qt::Key_Right, "4^BRAVO"}, Step{Qt::Key_Right, "4^ALPHA"},
                           Step{Qt::Key_Left, "4^BRAVO"}, Step{Qt::Key_Left, "4^CHARLIE"}}) {
    SCOPED_TRACE(step.shown);
    const QString screen = PressForScreen(step.key);
    ASSERT_TRUE(WaitForNameField());
    EXPECT_TRUE(screen.contains(step.shown));
  }
  // Stepping leaves the rows as they were, whereas a choice in the history window moves the name
  // to row 0.
  EXPECT_EQ(form_->core().history.Row(0), "CHARLIE");
  EXPECT_EQ(form_->core().history.Row(1), "BRAVO");
  EXPECT_EQ(form_->core().history.Row(2), "ALPHA");
}

TEST_F(HistoryWindowTest, EscInTheNameFieldClosesTheViewerAndWritesHistoryLst) {
  Start();
  ShowHorse("ALPHA");
  ShowHorse("BRAVO");
  Press(form_.get(), Qt::Key_Escape);
  // Closing may finish after the key press has returned, and the file is read only once it has.
  ASSERT_TRUE(WaitUntil([&] { return formClosed_; }));
  EXPECT_FALSE(form_->isVisible());
  std::ifstream file(folders_->Resources() + "/History.Lst", std::ios::binary);
  ASSERT_TRUE(file.good());
  std::stringstream text;
  text << file.rdbuf();
  std::string expected = "BRAVO\r\nALPHA\r\n";
  // All 30 rows are written: two names, then 28 lines with the marker of an empty slot. Each line
  // ends in CR LF, so the file is read in binary mode.
  for (int i = 2; i < 30; ++i) expected += "@@@@@@@@@@@@@@@@@@@@\r\n";
  EXPECT_EQ(text.str(), expected);
  // The stores are closed: a lookup now would fail.
  EXPECT_FALSE(db_.horses.IsOpen());
}

}  // namespace
}  // namespace hoofline::gui_test
