// Every window on a 1366 x 768 screen (the test screen): the main window in both layouts and
// every side window, frame included, inside the screen's available area.
#include <QApplication>
#include <QScreen>
#include <QtTest/QTest>
#include <fstream>

#include "platform/qt/printer_setup_dialog.h"
#include "tests/qt/gui_fixture.h"
#include "viewer/qt/book_directory_dialog.h"
#include "viewer/qt/chart_browser_dialog.h"
#include "viewer/qt/combo_list_dialog.h"
#include "viewer/qt/help_form.h"
#include "viewer/qt/horse_history_window.h"
#include "viewer/qt/horse_picker_window.h"
#include "viewer/qt/main_form.h"
#include "viewer/qt/person_picker_dialog.h"
#include "viewer/qt/web_links_dialog.h"

namespace hoofline::gui_test {
namespace {

class ScreenFit : public ViewerTest {
 protected:
  QRect Area() const { return form_->screen()->availableGeometry(); }
  void ExpectInside(const QRect& frame, const char* what) const {
    EXPECT_TRUE(Area().contains(frame)) << what << ": frame " << frame.x() << "," << frame.y()
                                        << " " << frame.width() << "x" << frame.height();
  }
  // Opens a side window by `open` (keys into the main window), notes its frame and leaves it.
  template <typename Window>
  void ExpectOpensInside(const char* what, const std::function<void()>& open,
                         std::function<void(Window*)> leave = nullptr) {
    SCOPED_TRACE(what);
    QRect frame;
    auto watch = WhenModal<Window>([&](Window* window) {
      frame = window->frameGeometry();
      if (leave) {
        leave(window);
      } else {
        window->close();
      }
    });
    open();
    ASSERT_TRUE(WaitUntil([&] { return watch.ran(); }));
    ASSERT_TRUE(WaitForNameField());
    ExpectInside(frame, what);
  }
  std::function<void()> Key(Qt::Key key) {
    return [this, key] { Press(form_.get(), key); };
  }
};

TEST_F(ScreenFit, TheTestScreenIsASmallLaptops) {
  Start();
  EXPECT_EQ(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 1366, 768));
}

TEST_F(ScreenFit, TheMainWindowAndEverySideWindowOpenInsideTheScreen) {
  Start();
  ShowHorse("ALPHA");
  ShowHorse("BRAVO");
  ExpectInside(form_->frameGeometry(), "main window");

  ExpectOpensInside<HorsePickerWindow>("horse picker", [this] {
    Type(form_.get(), "ALPHZ");
    Press(form_.get(), Qt::Key_Return);
  });
  ExpectOpensInside<PersonPickerDialog>("trainer picker", Key(Qt::Key_F11));
  ExpectOpensInside<PersonPickerDialog>("jockey picker", Key(Qt::Key_F12));
  {
    // The combination list behind the trainer picker.
    auto picker = WhenModal<PersonPickerDialog>(
        [](PersonPickerDialog* window) { Press(window, Qt::Key_Return); });
    ExpectOpensInside<ComboListDialog>("combination list", Key(Qt::Key_F11));
  }
  ExpectOpensInside<HorseHistoryWindow>("horse history", Key(Qt::Key_Return));
  ExpectOpensInside<ChartBrowserDialog>("chart browser", Key(Qt::Key_F5));
  std::ofstream(folders_->Resources() + "/Book.pdf") << "%PDF-1.4\n";
  ExpectOpensInside<BookDirectoryDialog>("condition books", Key(Qt::Key_F10));
  ExpectOpensInside<WebLinksDialog>("web links", Key(Qt::Key_F9));
  ExpectOpensInside<PrinterSetupDialog>("printer set-up", Key(Qt::Key_F1));

  form_->helpForm()->ShowOver(form_.get());
  ExpectInside(form_->helpForm()->frameGeometry(), "help window");
  form_->helpForm()->Dismiss();
}

TEST_F(ScreenFit, TheCompactLayoutAndTheMovedMainWindowStayInside) {
  wideLayout_ = false;
  Start();
  ExpectInside(form_->frameGeometry(), "compact main window");
  // A window moved partly off the screen: its side windows still open inside.
  form_->move(900, 400);
  ExpectOpensInside<BookDirectoryDialog>("condition books", Key(Qt::Key_F10));
  ExpectOpensInside<PersonPickerDialog>("trainer picker", Key(Qt::Key_F11));
  ExpectOpensInside<HorseHistoryWindow>("horse history", [this] {
    ShowHorse("ALPHA");
    Press(form_.get(), Qt::Key_Return);
  });
}

// A window manager frames and places a window as it maps it, and may report its own place
// only after the window is up: a place with the caption above the screen is brought back in.
TEST_F(ScreenFit, ASideWindowPlacedAboveTheScreenAsItShowsComesBackIn) {
  Start();
  QRect settled;
  auto watch = WhenModal<ChartBrowserDialog>([&](ChartBrowserDialog* window) {
    ASSERT_TRUE(WaitUntil([&] { return window->windowHandle()->isExposed(); }));
    window->move(window->x(), Area().top() - 30);
    WaitUntil([&] { return Area().contains(window->frameGeometry()); }, 2000);
    settled = window->frameGeometry();
    window->close();
  });
  Press(form_.get(), Qt::Key_F5);
  ASSERT_TRUE(WaitUntil([&] { return watch.ran(); }));
  ASSERT_TRUE(WaitForNameField());
  ExpectInside(settled, "chart browser");
}

}  // namespace
}  // namespace hoofline::gui_test
