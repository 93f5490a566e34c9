// The side windows are made when first opened, one at a time, and the same window comes back
// at every later opening.
#include <QApplication>
#include <QtTest/QTest>
#include <fstream>
#include <functional>

#include "tests/qt/gui_fixture.h"
#include "viewer/qt/combo_list_dialog.h"
#include "viewer/qt/glass_view.h"
#include "viewer/qt/help_form.h"
#include "viewer/qt/main_form.h"
#include "viewer/qt/person_picker_dialog.h"
#include "viewer/qt/side_windows.h"

namespace hoofline::gui_test {
namespace {

using SideWindowsMade = ViewerTest;

// Opens each kind of side window twice through the user's own input and compares the pointers
// seen, then counts the window objects under the main window. A watcher armed before the input
// takes hold of the modal window and closes it, and the focus must be back on the name field
// before the next input. All steps share one main window, so the checks that something is not made
// yet stand before the step that makes it.
const SideWindow kAllKinds[] = {
    SideWindow::Combos,       SideWindow::HorsePicker,  SideWindow::TrainerPicker,
    SideWindow::JockeyPicker, SideWindow::HorseHistory, SideWindow::ConditionBooks,
    SideWindow::WebLinks,     SideWindow::ChartBrowser,
};

TEST_F(SideWindowsMade, NoneBeforeItIsOpenedAndTheSameOneAtEveryOpening) {
  Start();
  ShowHorse("ALPHA");
  std::ofstream(folders_->Resources() + "/Book.pdf") << "%PDF-1.4\n";
  // Nothing made at start: not a side window, not the help window.
  EXPECT_TRUE(form_->findChildren<ModalSideWindow*>().isEmpty());
  EXPECT_EQ(form_->findChild<HelpForm*>(), nullptr);
  for (SideWindow kind : kAllKinds) EXPECT_FALSE(form_->sideWindows().Made(kind));

  // The returned closure copies `k`, because it is called from the table after this lambda's
  // parameter has gone.
  const auto key = [this](Qt::Key k) { return [this, k] { Press(form_.get(), k); }; };
  const struct {
    const char* what;
    SideWindow kind;
    std::function<void()> open;
  } cases[] = {
      {"horse picker", SideWindow::HorsePicker,
       [this] {
         Type(form_.get(), "ALPHZ");
         Press(form_.get(), Qt::Key_Return);
       }},
      {"trainer picker", SideWindow::TrainerPicker, key(Qt::Key_F11)},
      {"jockey picker", SideWindow::JockeyPicker, key(Qt::Key_F12)},
      {"horse history", SideWindow::HorseHistory, key(Qt::Key_Return)},
      {"chart browser", SideWindow::ChartBrowser, key(Qt::Key_F5)},
      {"condition books", SideWindow::ConditionBooks, key(Qt::Key_F10)},
      {"web links", SideWindow::WebLinks, key(Qt::Key_F9)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Counted anew for each case: the third case starts from 2 windows and must end with 3,
    // although it opened its window twice.
    const int before = static_cast<int>(form_->findChildren<ModalSideWindow*>().size());
    QWidget* shown[2] = {nullptr, nullptr};
    // A reference to the slot, so that the watcher's assignment lands in `shown`.
    for (QWidget*& window : shown) {
      auto watch = WhenModal<ModalSideWindow>([&](ModalSideWindow* w) {
        window = w;
        w->close();
      });
      c.open();
      ASSERT_TRUE(WaitUntil([&] { return watch.ran(); }));
      // The next key is meant for the name field, which has to hold the focus again by then.
      ASSERT_TRUE(WaitForNameField());
    }
    ASSERT_NE(shown[0], nullptr);
    EXPECT_EQ(shown[1], shown[0]);
    EXPECT_EQ(shown[0], form_->sideWindows().Window(c.kind));
    // Only the window opened was made.
    EXPECT_TRUE(form_->sideWindows().Made(c.kind));
    EXPECT_EQ(form_->findChildren<ModalSideWindow*>().size(), before + 1);
  }
  // The trainer picker was opened and closed without a choice, which must not make the list behind
  // it.
  EXPECT_FALSE(form_->sideWindows().Made(SideWindow::Combos));

  // The combination list, behind the trainer picker, likewise.
  QWidget* combos[2] = {nullptr, nullptr};
  for (QWidget*& window : combos) {
    // Enter in the picker leads on to the combination list, so both watchers have to be armed
    // before F11.
    auto picker =
        WhenModal<PersonPickerDialog>([](PersonPickerDialog* w) { Press(w, Qt::Key_Return); });
    auto watch = WhenModal<ComboListDialog>([&](ComboListDialog* w) {
      window = w;
      w->close();
    });
    Press(form_.get(), Qt::Key_F11);
    ASSERT_TRUE(WaitUntil([&] { return watch.ran(); }));
    ASSERT_TRUE(WaitForNameField());
  }
  ASSERT_NE(combos[0], nullptr);
  EXPECT_EQ(combos[1], combos[0]);
  EXPECT_EQ(form_->findChildren<ComboListDialog*>().size(), 1);

  // The help window: made at the first press on GLASS, the same one at the next.
  EXPECT_EQ(form_->findChild<HelpForm*>(), nullptr);
  HelpForm* helps[2] = {nullptr, nullptr};
  for (HelpForm*& help : helps) {
    // Press and release are sent apart, since the help window shows only while the button is held.
    QTest::mousePress(form_->glass(), Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
    help = form_->findChild<HelpForm*>();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    QTest::mouseRelease(form_->glass(), Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
    EXPECT_FALSE(help->isVisible());
  }
  EXPECT_EQ(helps[1], helps[0]);
  EXPECT_EQ(form_->findChildren<HelpForm*>().size(), 1);
}

}  // namespace
}  // namespace hoofline::gui_test
