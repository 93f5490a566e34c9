// F11 and F12 through the real windows: the person picker, the combination list with its
// sorts, and the accepted horse's past performances on GLASS.
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QWheelEvent>
#include <fstream>
#include <string>
#include <vector>

#include "platform/qt/system_colours.h"
#include "side_fixture.h"
#include "viewer/qt/clickable_label.h"
#include "viewer/qt/combo_line_view.h"
#include "viewer/qt/combo_list_dialog.h"
#include "viewer/qt/glass_view.h"
#include "viewer/qt/main_form.h"
#include "viewer/qt/person_picker_dialog.h"
#include "viewer/qt/row_list.h"
#include "viewer/windows/combo_filters.h"
#include "viewer/windows/combo_list.h"

namespace hoofline::side_test {
namespace {

using CombinationsTest = SideWindowsTest;
using window_test::Click;

// The horse names of a combination window's lines (columns 5..24, trailing blanks dropped).
QStringList HorsesOf(const QStringList& lines) {
  QStringList names;
  for (const QString& line : lines) names << line.mid(4, 20).trimmed();
  return names;
}

TEST_F(CombinationsTest, TrainerTypedChosenSortedAndAccepted) {
  ShowHorse("MIKE");
  ASSERT_EQ(globals_.CurrentTrainer, baker_);

  QStringList openedRows, typedRows;
  int typedSelection = -1;
  QRect pickerPlace;
  QSize pickerSize;
  QColor pickerBackground;
  auto picker = WhenModal<PersonPickerDialog>([&](PersonPickerDialog* window) {
    EXPECT_EQ(window->objectName(), "NoSuchTRAINER");
    pickerSize = window->size();
    openedRows = window->list()->RowTexts();
    pickerPlace = window->frameGeometry();
    pickerBackground = window->list()->palette().color(QPalette::Base);
    Type(window, "SM");
    typedRows = window->list()->RowTexts();
    typedSelection = window->list()->currentRow();
    Press(window, Qt::Key_Return);
  });

  QStringList opened, byDate, thenHorse, thenPartner;
  auto combos = WhenModal<ComboListDialog>([&](ComboListDialog* window) {
    EXPECT_EQ(window->windowTitle(), "Trainer =  SMITH JANE      ");
    EXPECT_EQ(window->humanLabel()->text(), "Trainer Combos");
    EXPECT_EQ(window->humanName()->text(), "SMITH JANE");
    EXPECT_EQ(window->humanCheckBox()->text(), "Jockey");
    EXPECT_EQ(window->radioItem(1)->text(), "Jockey");
    opened = window->list()->RowTexts();
    // The middle line is preselected (MIKE is not SMITH JANE's); the three lines show from
    // the first.
    EXPECT_EQ(window->list()->currentRow(), 1);
    EXPECT_EQ(FirstVisibleRow(window->list()), 0);

    Click(window->radioItem(3));  // Date: newest day, Z before A
    byDate = window->list()->RowTexts();
    Press(window, Qt::Key_Backspace);  // after Date: the horse order
    thenHorse = window->list()->RowTexts();
    Press(window, Qt::Key_Backspace);  // then the partner order
    thenPartner = window->list()->RowTexts();
    EXPECT_TRUE(window->radioItem(1)->isChecked());  // the choice shows the order
    EXPECT_EQ(window->list()->currentRow(), 1);      // no line of MIKE: the line stays
    Press(window, Qt::Key_Down);
    Press(window, Qt::Key_Return);
  });

  Press(form_.get(), Qt::Key_F11);
  ASSERT_TRUE(QTest::qWaitFor([&] { return combos.ran(); }));
  ASSERT_TRUE(picker.ran());

  // Opened on the current trainer in the centre row, then re-centred on the typed name.
  ASSERT_EQ(openedRows.size(), 15);
  EXPECT_EQ(openedRows[7], "BAKER TOM       ");
  EXPECT_EQ(openedRows[6], "@@@@@@@@@@@@@@@@");  // before the first record
  EXPECT_EQ(typedRows[7], "SMITH JANE      ");
  EXPECT_EQ(typedRows[8], "STONE ROY       ");
  EXPECT_EQ(typedSelection, 7);
  // Just below the main window's top; across, centred on the screen.
  EXPECT_EQ(pickerSize, QSize(559, 559));
  EXPECT_EQ(pickerPlace.top(), form_->frameGeometry().top() + 24);
  EXPECT_EQ(pickerPlace.center().x(), form_->screen()->geometry().center().x());
  EXPECT_EQ(pickerBackground, GrayTextColour());

  EXPECT_EQ(HorsesOf(opened), (QStringList{"BRAVO", "CHARLIE", "ALPHA"}));
  EXPECT_EQ(opened[0].mid(26, 16), "rosario joel    ");
  EXPECT_EQ(HorsesOf(byDate), (QStringList{"CHARLIE", "BRAVO", "ALPHA"}));
  EXPECT_EQ(HorsesOf(thenHorse), (QStringList{"ALPHA", "BRAVO", "CHARLIE"}));
  EXPECT_EQ(HorsesOf(thenPartner), (QStringList{"ALPHA", "CHARLIE", "BRAVO"}));

  // The accepted line (BRAVO, below CHARLIE in the partner order) is the next horse report.
  ASSERT_TRUE(WaitForNameField());
  ASSERT_TRUE(QTest::qWaitFor([&] { return globals_.CurrentHorse == std::int32_t(bravo_); }));
  EXPECT_NE(GlassText().find("BRAVO"), std::string::npos);
  EXPECT_EQ(GlassText().find("MIKE"), std::string::npos);
  EXPECT_EQ(globals_.CurrentTrainer, smith_);
}

TEST_F(CombinationsTest, JockeyChosenWithTheMouseAndLineClicked) {
  ShowHorse("MIKE");
  QStringList pickerRows, lines;
  QColor pickerBackground;
  auto picker = WhenModal<PersonPickerDialog>([&](PersonPickerDialog* window) {
    EXPECT_EQ(window->objectName(), "NoSuchJockey");
    EXPECT_EQ(window->list()->objectName(), "JockeyList");
    pickerRows = window->list()->RowTexts();
    pickerBackground = window->list()->palette().color(QPalette::Base);
    PressRow(window->list(), 6, Qt::RightButton);  // any button chooses
  });
  auto combos = WhenModal<ComboListDialog>([&](ComboListDialog* window) {
    EXPECT_EQ(window->windowTitle(), "Jockey =  ORTIZ IRAD      ");
    EXPECT_EQ(window->humanLabel()->text(), "Jockey Combos");
    EXPECT_EQ(window->humanCheckBox()->text(), "Trainer");
    EXPECT_EQ(window->radioItem(1)->text(), "Trainer");
    lines = window->list()->RowTexts();
    PressRow(window->list(), 1);
  });
  Press(form_.get(), Qt::Key_F12);
  ASSERT_TRUE(QTest::qWaitFor([&] { return combos.ran(); }));
  ASSERT_TRUE(picker.ran());

  EXPECT_EQ(pickerRows[7], "ROSARIO JOEL    ");  // MIKE's jockey
  EXPECT_EQ(pickerRows[6], "ORTIZ IRAD      ");
  EXPECT_EQ(pickerBackground, InactiveCaptionTextColour());
  EXPECT_EQ(HorsesOf(lines), (QStringList{"CHARLIE", "ALPHA"}));
  EXPECT_EQ(lines[0].mid(26, 16), "smith jane      ");
  ASSERT_TRUE(QTest::qWaitFor([&] { return globals_.CurrentHorse == std::int32_t(alpha_); }));
  ASSERT_TRUE(WaitForNameField());
  EXPECT_NE(GlassText().find("ALPHA"), std::string::npos);
  EXPECT_EQ(globals_.CurrentJockey, ortiz_);
}

// Each way of leaving either window without a choice: nothing is chosen, the screen stays.
TEST_F(CombinationsTest, CancellingEitherWindowChangesNothing) {
  ShowHorse("MIKE");
  const QStringList glass = form_->glass()->lines();
  struct Case {
    const char* what;
    Qt::Key command;
    bool inPicker;    // cancel in the picker, else accept it and cancel the list
    bool withEscape;  // else the close box
  };
  const Case cases[] = {{"trainer picker, Esc", Qt::Key_F11, true, true},
                        {"trainer picker, close box", Qt::Key_F11, true, false},
                        {"jockey picker, Esc", Qt::Key_F12, true, true},
                        {"jockey picker, close box", Qt::Key_F12, true, false},
                        {"combination list, Esc", Qt::Key_F11, false, true},
                        {"combination list, close box", Qt::Key_F12, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto cancel = [&](QWidget* window) {
      if (c.withEscape) {
        Press(window, Qt::Key_Escape);
      } else {
        window->close();
      }
    };
    bool listShown = false;
    auto picker = WhenModal<PersonPickerDialog>([&](PersonPickerDialog* window) {
      if (c.inPicker) {
        Press(window, Qt::Key_Down);  // moved, then not taken
        cancel(window);
      } else {
        Press(window, Qt::Key_Return);
      }
    });
    auto combos = WhenModal<ComboListDialog>(
        [&](ComboListDialog* window) {
          listShown = true;
          cancel(window);
        },
        c.inPicker ? 300 : 10000);
    Press(form_.get(), c.command);
    ASSERT_TRUE(QTest::qWaitFor([&] { return picker.ran(); }));
    ASSERT_TRUE(WaitForNameField());
    QTest::qWait(c.inPicker ? 400 : 50);
    EXPECT_EQ(listShown, !c.inPicker);
    EXPECT_FALSE(form_->core().report.NameFromCombos);
    EXPECT_EQ(globals_.CurrentTrainer, baker_);
    EXPECT_EQ(globals_.CurrentJockey, rosario_);
    EXPECT_EQ(globals_.CurrentHorse, std::int32_t(mike_));
    EXPECT_EQ(form_->glass()->lines(), glass);
  }
}

TEST_F(CombinationsTest, PickerScrollsAndSearchesAsTheCoreSays) {
  QStringList afterPageDowns, afterMiss, afterBackspace;
  int selectedAfterPageDowns = -1;
  auto picker = WhenModal<PersonPickerDialog>([&](PersonPickerDialog* window) {
    Press(window, Qt::Key_PageDown);  // to row 14
    Press(window, Qt::Key_PageDown);  // four rows on
    afterPageDowns = window->list()->RowTexts();
    selectedAfterPageDowns = window->list()->currentRow();
    Type(window, "ST");
    Type(window, "X");  // no trainer name goes on with STX: dropped
    afterMiss = window->list()->RowTexts();
    Press(window, Qt::Key_Backspace);  // the typed text is forgotten
    Type(window, "B");
    afterBackspace = window->list()->RowTexts();
    Press(window, Qt::Key_Escape);
  });
  Press(form_.get(), Qt::Key_F11);
  ASSERT_TRUE(QTest::qWaitFor([&] { return picker.ran(); }));
  ASSERT_TRUE(WaitForNameField());

  // The fixture has three trainers; CurrentTrainer starts on the first horse's trainer.
  const PersonPicker& core = form_->core().trainerPicker;
  EXPECT_EQ(selectedAfterPageDowns, 14);
  ASSERT_EQ(afterPageDowns.size(), 15);
  EXPECT_EQ(afterPageDowns[14].toStdString(), core.PickName(4 + 7));
  EXPECT_EQ(afterMiss[7], "STONE ROY       ");
  EXPECT_EQ(core.PickTyped(), "B");
  EXPECT_EQ(afterBackspace[7], "BAKER TOM       ");
}

TEST_F(CombinationsTest, SortKeepsTheMarkedHorseInViewWithFifteenLinesBelow) {
  ShowHorse("ROCK BC");  // line 28 of STONE ROY's sixty, in list order
  ASSERT_EQ(globals_.CurrentTrainer, stone_);
  struct View {
    int selected = -1, first = -1, last = -1;
    QString text;
  };
  View opened, byDate, byHorse;
  const auto look = [](ComboListDialog* window) {
    View v;
    v.selected = window->list()->currentRow();
    v.first = FirstVisibleRow(window->list());
    v.last = LastVisibleRow(window->list());
    v.text = window->list()->currentIndex().data().toString();
    return v;
  };
  auto picker = WhenModal<PersonPickerDialog>(
      [&](PersonPickerDialog* window) { Press(window, Qt::Key_Return); });
  auto combos = WhenModal<ComboListDialog>([&](ComboListDialog* window) {
    opened = look(window);
    Click(window->radioItem(3));
    byDate = look(window);
    Click(window->radioItem(0));
    byHorse = look(window);
    Press(window, Qt::Key_Escape);
  });
  Press(form_.get(), Qt::Key_F11);
  ASSERT_TRUE(QTest::qWaitFor([&] { return combos.ran(); }));
  ASSERT_TRUE(WaitForNameField());

  EXPECT_EQ(opened.selected, 28);
  EXPECT_EQ(opened.text.mid(4, 7), "ROCK BC");
  EXPECT_LE(opened.first, 28);
  EXPECT_GE(opened.last, 28 + 15);
  EXPECT_EQ(opened.last - opened.first, 30);  // 31 rows show (no frame offscreen)

  // Newest first: ROCK CH on line 0, ROCK BC on line 31, followed to it by the selection.
  EXPECT_EQ(byDate.selected, 31);
  EXPECT_EQ(byDate.text.mid(4, 7), "ROCK BC");
  EXPECT_LE(byDate.first, 31);
  EXPECT_GE(byDate.last, 31 + 15);

  EXPECT_EQ(byHorse.selected, 28);
  EXPECT_EQ(byHorse.text.mid(4, 7), "ROCK BC");
  EXPECT_LE(byHorse.first, 28);
  EXPECT_GE(byHorse.last, 28 + 15);
}

// What the user sees of STONE ROY's sixty lines (31 in view) from the opening on: the line
// selected and the first line shown, after a turn of the wheel, a key, and a sort.
TEST_F(CombinationsTest, OpeningShowsTheSelectionWithFifteenLinesBelowAndTheListScrollsAsAList) {
  struct Seen {
    int selected, first;
    bool operator==(const Seen&) const = default;
  };
  struct Case {
    const char* horse;  // the current horse; MIKE is not in the list: line 23 is preselected
    Seen opened, wheeledDown, down, wheeledUp, sorted;
  };
  const Case cases[] = {
      // Twice: the first opening lays the window out for its frame as it shows.
      {"MIKE", {23, 8}, {23, 11}, {24, 11}, {24, 5}, {24, 9}},
      {"MIKE", {23, 8}, {23, 11}, {24, 11}, {24, 5}, {24, 9}},
      {"ROCK BH", {33, 18}, {33, 21}, {34, 21}, {34, 15}, {34, 19}},
      {"ROCK BZ", {51, 29}, {51, 29}, {52, 29}, {52, 23}, {52, 29}},
      {"ROCK CH", {59, 29}, {59, 29}, {59, 29}, {59, 23}, {59, 29}},
      {"ROCK AC", {2, 0}, {2, 3}, {3, 3}, {3, 0}, {3, 0}},
  };
  const auto turn = [](ComboLineView* list, int notches) {
    QWidget* rows = list->viewport();
    QWheelEvent wheel(QPointF(50, 50), rows->mapToGlobal(QPointF(50, 50)), QPoint(),
                      QPoint(0, 120 * notches), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                      false);
    QApplication::sendEvent(rows, &wheel);
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.horse);
    ShowHorse(c.horse);
    Seen opened{}, wheeledDown{}, down{}, wheeledUp{}, sorted{};
    auto picker = WhenModal<PersonPickerDialog>([&](PersonPickerDialog* window) {
      Type(window, "STONE");
      Press(window, Qt::Key_Return);
    });
    auto combos = WhenModal<ComboListDialog>([&](ComboListDialog* window) {
      ComboLineView* list = window->list();
      const auto seen = [&] { return Seen{list->currentRow(), FirstVisibleRow(list)}; };
      opened = seen();
      turn(list, -1);  // a notch towards the user: three lines down
      wheeledDown = seen();
      Press(window, Qt::Key_Down);
      down = seen();
      turn(list, 2);
      wheeledUp = seen();
      Press(window, Qt::Key_Backspace);  // the partner order: the same order for these lines
      sorted = seen();
      Press(window, Qt::Key_Escape);
    });
    Press(form_.get(), Qt::Key_F11);
    ASSERT_TRUE(QTest::qWaitFor([&] { return combos.ran(); }));
    ASSERT_TRUE(WaitForNameField());
    EXPECT_EQ(opened, c.opened);
    EXPECT_EQ(wheeledDown, c.wheeledDown);
    EXPECT_EQ(down, c.down);
    EXPECT_EQ(wheeledUp, c.wheeledUp);
    EXPECT_EQ(sorted, c.sorted);
  }
}

// A trainer whose Barn.IDX list holds ROCK BC twice, on lines 5 and 29 of 61, as a damaged or
// hostile file can.
class RepeatedHorseTest : public SideWindowsTest {
 protected:
  void AddToWorld() override {
    const std::uint16_t trainer = fx_.AddTrainer("DOUBLE DAN");
    std::vector<std::uint32_t> horses = stoneHorses_;
    horses.insert(horses.begin() + 5, stoneHorses_[28]);
    fx_.World().trainers[trainer - 1].horses = horses;
  }
};

// The list opens on the later copy, each sort puts the selection where the copy that moved last
// ends, and the keys move it as on any list; the window shows what its logic keeps.
TEST_F(RepeatedHorseTest, ListHoldingTheCurrentHorseTwiceOpensSortsAndMovesAsAList) {
  ShowHorse("ROCK BC");
  struct Seen {
    int selected = -1, first = -1, coreSelected = -2, coreTop = -2;
    QString horse;
  };
  std::vector<Seen> seen;
  auto picker = WhenModal<PersonPickerDialog>([&](PersonPickerDialog* window) {
    Type(window, "DOUBLE");
    Press(window, Qt::Key_Return);
  });
  auto combos = WhenModal<ComboListDialog>([&](ComboListDialog* window) {
    ComboLineView* list = window->list();
    const ComboList& core = form_->core().combos;
    const auto look = [&] {
      seen.push_back({list->currentRow(), FirstVisibleRow(list), core.Selected(), core.TopLine(),
                      list->currentIndex().data().toString().mid(4, 20).trimmed()});
    };
    look();
    Click(window->radioItem(3));  // Date: newest first
    look();
    Click(window->radioItem(0));  // Horse
    look();
    for (const Qt::Key key :
         {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_PageDown, Qt::Key_Home}) {
      Press(window, key);
      look();
    }
    Press(window, Qt::Key_Escape);
  });
  Press(form_.get(), Qt::Key_F11);
  ASSERT_TRUE(QTest::qWaitFor([&] { return combos.ran(); }));
  ASSERT_TRUE(picker.ran());
  ASSERT_TRUE(WaitForNameField());

  struct Expected {
    int selected;
    const char* horse;
  };
  const Expected expected[] = {
      {29, "ROCK BC"},  // opened on the later copy
      {32, "ROCK BC"},  // by date the copies end on 31 and 32: the one from line 5 moved last
      {29, "ROCK BC"},  // by horse on 28 and 29: the one on 32 moved last again
      {30, "ROCK BD"}, {31, "ROCK BE"}, {30, "ROCK BD"}, {60, "ROCK CH"}, {0, "ROCK AA"},
  };
  ASSERT_EQ(seen.size(), std::size(expected));
  for (std::size_t k = 0; k < seen.size(); ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(seen[k].selected, expected[k].selected);
    EXPECT_EQ(seen[k].horse, expected[k].horse);
    EXPECT_EQ(seen[k].selected, seen[k].coreSelected);
    EXPECT_EQ(seen[k].first, seen[k].coreTop);
  }
  // The opening and the sorts show the selection with fifteen lines below it.
  for (std::size_t k = 0; k < 3; ++k) {
    EXPECT_LE(seen[k].first, seen[k].selected) << k;
    EXPECT_GE(seen[k].first + 30, std::min(seen[k].selected + 15, 60)) << k;
  }
}

TEST_F(CombinationsTest, ListWindowHasEveryControlInPlaceWithCaptionsInFull) {
  struct Control {
    const char* name;
    QRect place;  // the width is the least one: a box widens to show its caption
    const char* caption;
  };
  const Control controls[] = {
      {"SaveButton", {30, 0, 150, 30}, "Save List"},
      {"HumanLabel", {30, 30, 150, 30}, "Trainer Combos"},
      {"HumanName", {30, 60, 200, 60}, "SMITH JANE"},
      {"RadioSort", {232, 0, 105, 120}, "Sort"},
      {"ColtsCheckBox", {360, 1, 120, 20}, "COLTS +"},
      {"FilliesCheckBox", {360, 23, 120, 20}, "FILLIES +"},
      {"Year2CheckBox", {360, 55, 120, 20}, "2 yr-old"},
      {"Year3CheckBox", {360, 77, 120, 20}, "3 yr-old"},
      {"Year4CheckBox", {360, 99, 120, 20}, "4 and up"},
      {"DirtCheckBox", {510, 1, 75, 20}, "DIRT"},
      {"TurfCheckBox", {510, 23, 75, 20}, "TURF"},
      {"ShortFilter", {510, 55, 75, 20}, "SHORT"},
      {"LongFilter", {510, 77, 75, 20}, "LONG"},
      {"WIN0filter", {592, 0, 75, 25}, "Maiiden"},
      {"WIN1filter", {592, 22, 75, 25}, "1 WIN"},
      {"WIN2filter", {592, 44, 75, 25}, "2  WINS"},
      {"WIN3filter", {592, 66, 75, 25}, "OPEN"},
      {"TrackCheckBox", {690, 23, 75, 17}, "Track"},
      {"HumanCheckBox", {690, 55, 75, 17}, "Jockey"},
      {"CheckAllButton", {630, 88, 150, 30}, "RESET"},
  };
  QSize outer, client;
  QRect listPlace, statisticsPlace;
  int rowHeight = 0, visibleRows = 0;
  auto picker = WhenModal<PersonPickerDialog>([&](PersonPickerDialog* window) {
    Type(window, "SMITH");
    Press(window, Qt::Key_Return);
  });
  auto combos = WhenModal<ComboListDialog>([&](ComboListDialog* window) {
    outer = window->frameGeometry().size();
    client = window->size();
    for (const Control& c : controls) {
      SCOPED_TRACE(c.name);
      auto* widget = window->findChild<QWidget*>(c.name);
      ASSERT_NE(widget, nullptr);
      EXPECT_EQ(widget->pos(), c.place.topLeft());
      EXPECT_EQ(widget->height(), c.place.height());
      EXPECT_GE(widget->width(), c.place.width());
      QString caption;
      if (auto* label = qobject_cast<QLabel*>(widget)) caption = label->text();
      if (auto* button = qobject_cast<QAbstractButton*>(widget)) caption = button->text();
      if (auto* group = qobject_cast<QGroupBox*>(widget)) caption = group->title();
      EXPECT_EQ(caption, c.caption);
      if (auto* box = qobject_cast<QCheckBox*>(widget)) {
        EXPECT_FALSE(box->isChecked());
        EXPECT_LE(box->sizeHint().width(), box->width());  // the caption is not cut
      }
    }
    QStringList items;
    for (int i = 0; i < 4; ++i) {
      items << window->radioItem(i)->text();
      EXPECT_FALSE(window->radioItem(i)->isChecked());
    }
    EXPECT_EQ(items, (QStringList{"Horse", "Jockey", "Track", "Date"}));
    EXPECT_TRUE(window->humanName()->font().bold());
    EXPECT_EQ(window->list()->font().pixelSize(), 19);
    EXPECT_EQ(window->list()->palette().color(QPalette::Text), QColor(255, 255, 0));
    EXPECT_EQ(window->list()->palette().color(QPalette::Base), InactiveCaptionTextColour());
    listPlace = window->list()->geometry();
    statisticsPlace = window->statistics()->geometry();
    rowHeight = window->list()->visualRect(window->list()->model()->index(0, 0)).height();
    visibleRows = window->list()->viewport()->height() / rowHeight;
    EXPECT_EQ(window->statistics()->text().toStdString(),
              "3 horses  3 starts  3 wins  100%  top-3 100%\n"
              "with ortiz irad: 2 starts  2 wins  100%  top-3 100%");
    window->close();
  });
  Press(form_.get(), Qt::Key_F11);
  ASSERT_TRUE(QTest::qWaitFor([&] { return combos.ran(); }));
  ASSERT_TRUE(WaitForNameField());
  EXPECT_EQ(outer, QSize(808, 751));
  // The statistics under the filters, then the list down to the window's bottom edge.
  EXPECT_EQ(statisticsPlace.top(), 120);
  EXPECT_EQ(statisticsPlace.bottom() + 1, listPlace.top());
  EXPECT_EQ(listPlace.left(), 0);
  EXPECT_EQ(listPlace.width(), client.width());
  EXPECT_EQ(listPlace.bottom() + 1, client.height());
  EXPECT_EQ(rowHeight, 19);
  EXPECT_EQ(visibleRows, (listPlace.height() - 4) / 19);
  EXPECT_EQ(visibleRows, form_->core().combos.VisibleLines());
}

TEST_F(CombinationsTest, TickingTurfShowsOnlyTurfLinesAndSaveListWritesThem) {
  QStringList opened, turf, turfAndDirt, afterReset;
  QString statistics, offeredFolder, offeredName;
  std::vector<QString> errors;
  auto picker = WhenModal<PersonPickerDialog>([&](PersonPickerDialog* window) {
    Type(window, "SMITH");
    Press(window, Qt::Key_Return);
  });
  const std::string saved = dir_.File("saved.csv");
  auto combos = WhenModal<ComboListDialog>([&](ComboListDialog* window) {
    opened = window->list()->RowTexts();
    Click(window->checkBox(kTurfBox));  // every race was on dirt
    turf = window->list()->RowTexts();
    statistics = window->statistics()->text();
    EXPECT_TRUE(window->checkBox(kTurfBox)->isChecked());
    Click(window->checkBox(kDirtBox));
    turfAndDirt = window->list()->RowTexts();

    // Esc in the save dialog (an empty answer) writes nothing; a chosen name is written.
    window->chooseSaveFile = [&](QWidget*, const QString& folder, const QString& name) {
      offeredFolder = folder;
      offeredName = name;
      return QString();
    };
    window->reportSaveError = [&](QWidget*, const QString& message) { errors.push_back(message); };
    Click(window->saveButton());
    window->chooseSaveFile = [&](QWidget*, const QString&, const QString&) {
      return QString::fromStdString(saved);
    };
    Click(window->saveButton());
    window->chooseSaveFile = [&](QWidget*, const QString&, const QString&) {
      return QString::fromStdString(dir_.File("no/such/folder/list.txt"));
    };
    Click(window->saveButton());

    Click(window->resetButton());
    afterReset = window->list()->RowTexts();
    EXPECT_FALSE(window->checkBox(kTurfBox)->isChecked());
    EXPECT_EQ(window->focusWidget(), window->list());
    Press(window, Qt::Key_Escape);
  });
  Press(form_.get(), Qt::Key_F11);
  ASSERT_TRUE(QTest::qWaitFor([&] { return combos.ran(); }));
  ASSERT_TRUE(WaitForNameField());

  EXPECT_EQ(HorsesOf(opened), (QStringList{"BRAVO", "CHARLIE", "ALPHA"}));
  EXPECT_TRUE(turf.isEmpty());
  EXPECT_EQ(statistics, "0 horses  0 starts  0 wins  0%  top-3 0%");
  EXPECT_EQ(turfAndDirt, opened);
  EXPECT_EQ(afterReset, opened);
  EXPECT_EQ(offeredFolder.toStdString(), Resources());
  EXPECT_EQ(offeredName, "Trainer =  SMITH JANE.txt");
  std::ifstream csv(saved);
  std::string header, first;
  std::getline(csv, header);
  std::getline(csv, first);
  EXPECT_EQ(header.substr(0, 13), "age,sex mark,");
  EXPECT_EQ(first.substr(0, 8), opened[0].mid(0, 2).trimmed().toStdString() + ",^,BRAV");
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_TRUE(errors[0].contains("list.txt"));
}

// The four labels and their small F-labels open the same windows as the keys.
TEST_F(CombinationsTest, LabelsOpenThePickers) {
  const struct {
    const char* label;
    const char* picker;
  } cases[] = {{"TrainerLabel", "NoSuchTRAINER"},
               {"f11label", "NoSuchTRAINER"},
               {"JockeyLabel", "NoSuchJockey"},
               {"f12label", "NoSuchJockey"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    QString opened;
    auto picker = WhenModal<PersonPickerDialog>([&](PersonPickerDialog* window) {
      opened = window->objectName();
      Press(window, Qt::Key_Escape);
    });
    ClickableLabel* label = form_->label(c.label);
    ASSERT_NE(label, nullptr);
    Click(label);
    ASSERT_TRUE(QTest::qWaitFor([&] { return picker.ran(); }));
    ASSERT_TRUE(WaitForNameField());
    EXPECT_EQ(opened, c.picker);
  }
}

}  // namespace
}  // namespace hoofline::side_test
