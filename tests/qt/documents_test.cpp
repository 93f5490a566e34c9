// F10 and F9: the condition books of the resources folder and the three web links, handed to
// the (recording) document opener.
#include <QElapsedTimer>
#include <QLabel>
#include <QTest>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "side_fixture.h"
#include "viewer/qt/book_directory_dialog.h"
#include "viewer/qt/clickable_label.h"
#include "viewer/qt/main_form.h"
#include "viewer/qt/name_edit.h"
#include "viewer/qt/row_list.h"
#include "viewer/qt/web_links_dialog.h"

namespace hoofline::side_test {
namespace {

using DocumentsTest = SideWindowsTest;

// The three addresses the web-link tests expect, compared character for character with what the
// opener recorded. They belong to rows 1, 2 and 0 of the dialog's list, in the order declared
// here.
const std::string kEquibase = "https://www.equibase.com/static/horsemen/horsemenarea.html";
const std::string kRacingForm = "https://www.drf.com/";
const std::string kUpdates = "https://quillmoor.example/index.htm";

// Each stream is a temporary that closes at the end of its statement, so the file is written
// before the viewer lists the folder. The folder must already exist: a stream creates no
// directories, and a failed open passes silently here.
void MakeFiles(const std::string& folder, std::initializer_list<const char*> names) {
  for (const char* name : names) std::ofstream(folder + "/" + name) << "%PDF-1.4\n";
}

TEST_F(DocumentsTest, BooksListedSortedFirstSelectedAndEnterOpensIt) {
  MakeFiles(Resources(), {"b.pdf", "A.pdf", "notes.txt"});
  QStringList rows;
  // Starts at -1 so that the expected 0 can only come from the dialog.
  int selected = -1;
  QRect place;
  QSize size;
  auto watch = WhenModal<BookDirectoryDialog>([&](BookDirectoryDialog* window) {
    EXPECT_EQ(window->windowTitle(), "Condition Book Resource Files");
    EXPECT_EQ(window->list()->font().pixelSize(), 37);
    EXPECT_TRUE(window->list()->font().bold());
    EXPECT_EQ(window->list()->palette().color(QPalette::Text), QColor(0, 128, 0));
    // Rows, selection and geometry are read before Return is pressed, since that key ends the
    // dialog; the copies are compared after it has gone.
    rows = window->list()->RowTexts();
    selected = window->list()->currentRow();
    place = window->frameGeometry();
    size = window->size();
    Press(window, Qt::Key_Return);
  });
  Press(form_.get(), Qt::Key_F10);
  ASSERT_TRUE(QTest::qWaitFor([&] { return watch.ran(); }));
  ASSERT_TRUE(WaitForNameField());

  EXPECT_EQ(rows, (QStringList{"A.pdf", "b.pdf"}));  // notes.txt is no book
  EXPECT_EQ(selected, 0);
  EXPECT_EQ(size, QSize(600, 596));
  EXPECT_EQ(place.top(), form_->frameGeometry().top() + 24);
  // QRect::center() works in whole pixels and rounds, so two centred windows of odd and even width
  // can differ by one. A 600 wide window at x = 100 spans 100 to 699 and gives 399, not 399.5.
  EXPECT_LE(std::abs(place.center().x() - form_->frameGeometry().center().x()), 1);
  EXPECT_EQ(opener_.opened, (std::vector<std::string>{Resources() + "/A.pdf"}));
}

TEST_F(DocumentsTest, BooksChosenByKeysAndMouseOrLeftWithoutOpening) {
  MakeFiles(Resources(), {"b.pdf", "A.pdf", "c.PDF"});
  struct Case {
    const char* what;
    std::function<void(BookDirectoryDialog*)> act;
    // Paths the opener must have recorded after the action; an empty list means the dialog was
    // left without opening a book.
    std::vector<std::string> opened;
  };
  const Case cases[] = {
      {"Down, Enter",
       [](BookDirectoryDialog* w) {
         // Row 0 is selected on opening, so one Down reaches row 1, b.pdf.
         Press(w, Qt::Key_Down);
         Press(w, Qt::Key_Return);
       },
       {Resources() + "/b.pdf"}},
      {"a press of the right button on the third line",
       [](BookDirectoryDialog* w) { PressRow(w->list(), 2, Qt::RightButton); },
       {Resources() + "/c.PDF"}},
      {"Esc", [](BookDirectoryDialog* w) { Press(w, Qt::Key_Escape); }, {}},
      {"the close box", [](BookDirectoryDialog* w) { w->close(); }, {}},
      {"the list loses the focus",
       [](BookDirectoryDialog* w) {
         // Moves to the last line first, so the case shows that losing the focus opens nothing
         // even after the user has moved the selection.
         Press(w, Qt::Key_End);
         w->list()->clearFocus();
       },
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // All cases share one fixture and one recorder, so without this the paths of earlier cases
    // would count against later ones.
    opener_.opened.clear();
    auto watch = WhenModal<BookDirectoryDialog>(c.act);
    Press(form_.get(), Qt::Key_F10);
    ASSERT_TRUE(QTest::qWaitFor([&] { return watch.ran(); }));
    ASSERT_TRUE(WaitForNameField());
    EXPECT_EQ(opener_.opened, c.opened);
  }
}

// The two passes cover the two states in the name: the first finds the folder removed, and the
// second finds the empty one that the first opening made again.
TEST_F(DocumentsTest, EmptyOrMissingFolderListsNothingAndOpensNothing) {
  std::filesystem::remove_all(Resources());
  const std::function<void(BookDirectoryDialog*)> choices[] = {
      [](BookDirectoryDialog* w) { Press(w, Qt::Key_Return); },
      [](BookDirectoryDialog* w) {
        // With no rows there is no line to aim at, so the press goes to a bare spot near the top
        // of the list. It is sent to the viewport because that is the widget which receives a Qt
        // list's mouse events.
        QTest::mousePress(w->list()->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
      },
  };
  for (const auto& choose : choices) {
    int rows = -1;
    bool closed = false;
    auto watch = WhenModal<BookDirectoryDialog>([&](BookDirectoryDialog* window) {
      rows = window->list()->count();
      choose(window);
      // Read straight after the choice, inside the callback, so the dialog must have closed by the
      // time the key or mouse press returns.
      closed = !window->isVisible();
    });
    QTest::mouseClick(form_->label("ChartLabel"), Qt::LeftButton);  // "PDF Resources"
    ASSERT_TRUE(QTest::qWaitFor([&] { return watch.ran(); }));
    ASSERT_TRUE(WaitForNameField());
    EXPECT_EQ(rows, 0);
    EXPECT_TRUE(closed);
    EXPECT_TRUE(opener_.opened.empty());
    EXPECT_TRUE(std::filesystem::is_directory(Resources()));  // made again
  }
}

TEST_F(DocumentsTest, WebLinksNothingChosenAtFirstThenEquibaseAndTheSelectionKept) {
  QStringList lines;
  int firstSelection = 0, kept = -1;
  QString menu;
  QSize size;
  auto first = WhenModal<WebLinksDialog>([&](WebLinksDialog* window) {
    EXPECT_EQ(window->windowTitle(), "WebLinkForm");
    EXPECT_EQ(window->menu()->geometry(), QRect(0, 0, 440, 60));
    EXPECT_EQ(window->menu()->font().pixelSize(), 27);
    EXPECT_TRUE(window->menu()->font().bold());
    EXPECT_EQ(window->list()->geometry(), QRect(0, 60, 440, 91));
    EXPECT_EQ(window->list()->font().pixelSize(), 29);
    menu = window->menu()->text();
    size = window->size();
    lines = window->list()->RowTexts();
    // Counts the selected items, so the check is that no line is highlighted; Return then has
    // nothing to open.
    firstSelection = window->list()->selectedItems().size();
    Press(window, Qt::Key_Return);
  });
  Press(form_.get(), Qt::Key_F9);
  ASSERT_TRUE(QTest::qWaitFor([&] { return first.ran(); }));
  ASSERT_TRUE(WaitForNameField());
  EXPECT_EQ(menu, "Select Website");
  EXPECT_EQ(size, QSize(440, 151));
  EXPECT_EQ(lines,
            (QStringList{"Quillmoor Data updates", "Equibase Horsemen", "Daily Racing Form"}));
  EXPECT_EQ(firstSelection, 0);
  EXPECT_TRUE(opener_.opened.empty());

  auto second = WhenModal<WebLinksDialog>([&](WebLinksDialog* window) {
    Press(window, Qt::Key_Down);  // the first line
    Press(window, Qt::Key_Down);  // "Equibase Horsemen"
    Press(window, Qt::Key_Return);
  });
  QTest::mouseClick(form_->label("f9label"), Qt::LeftButton);
  ASSERT_TRUE(QTest::qWaitFor([&] { return second.ran(); }));
  ASSERT_TRUE(WaitForNameField());
  EXPECT_EQ(opener_.opened, std::vector<std::string>{kEquibase});

  // Kept for the next opening; Esc leaves without opening.
  auto third = WhenModal<WebLinksDialog>([&](WebLinksDialog* window) {
    // Read before Esc. Row 1 was chosen in the previous opening, so seeing it here shows that the
    // selection outlives the dialog's closing.
    kept = window->list()->currentRow();
    Press(window, Qt::Key_Escape);
  });
  Press(form_.get(), Qt::Key_F9);
  ASSERT_TRUE(QTest::qWaitFor([&] { return third.ran(); }));
  ASSERT_TRUE(WaitForNameField());
  EXPECT_EQ(kept, 1);
  EXPECT_EQ(opener_.opened.size(), 1u);

  // A mouse press chooses its line; losing the focus cancels.
  auto fourth = WhenModal<WebLinksDialog>(
      [&](WebLinksDialog* window) { PressRow(window->list(), 2, Qt::MiddleButton); });
  QTest::mouseClick(form_->label("WebLinkLabel"), Qt::LeftButton);
  ASSERT_TRUE(QTest::qWaitFor([&] { return fourth.ran(); }));
  ASSERT_TRUE(WaitForNameField());
  // A line is still selected from the earlier openings, yet losing the focus must not open it: the
  // record stays at two addresses.
  auto fifth =
      WhenModal<WebLinksDialog>([&](WebLinksDialog* window) { window->list()->clearFocus(); });
  Press(form_.get(), Qt::Key_F9);
  ASSERT_TRUE(QTest::qWaitFor([&] { return fifth.ran(); }));
  ASSERT_TRUE(WaitForNameField());
  EXPECT_EQ(opener_.opened, (std::vector<std::string>{kEquibase, kRacingForm}));

  // The viewer stays: a while later it still takes a lookup.
  QTest::qWait(300);
  EXPECT_FALSE(formClosed_);
  EXPECT_TRUE(form_->isVisible());
}

TEST_F(DocumentsTest, UpdateLineOpensTheMakersPageAndEndsTheViewerAboutThreeSecondsLater) {
  auto watch =
      WhenModal<WebLinksDialog>([&](WebLinksDialog* window) { PressRow(window->list(), 0); });
  // Started before the key press, so the time measured includes the whole of the closing delay and
  // can only be longer than it, never shorter.
  QElapsedTimer clock;
  clock.start();
  Press(form_.get(), Qt::Key_F9);
  ASSERT_TRUE(QTest::qWaitFor([&] { return watch.ran(); }));
  // Checked before any further waiting: the page is opened at once, and only the closing is
  // delayed.
  EXPECT_EQ(opener_.opened, std::vector<std::string>{kUpdates});

  // Meanwhile the viewer goes on taking keys.
  ASSERT_TRUE(WaitForNameField());
  QTest::qWait(1000);
  // An assertion that stops the test, because the typing below needs a form that is still open.
  // One second is well inside the three second delay.
  ASSERT_FALSE(formClosed_);
  Type(form_.get(), "MIK");
  EXPECT_EQ(form_->nameEdit()->text(), "MIK");

  // qWaitFor keeps handling events while it waits, which lets the closing timer fire. The limit of
  // eight seconds leaves room for a slow machine; the lower bound is checked separately below.
  ASSERT_TRUE(QTest::qWaitFor([&] { return formClosed_; }, 8000));
  // A precise timer of three seconds, started after the clock.
  EXPECT_GE(clock.elapsed(), 3000);
  EXPECT_FALSE(form_->isVisible());
}

}  // namespace
}  // namespace hoofline::side_test
