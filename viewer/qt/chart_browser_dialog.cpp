#include "viewer/qt/chart_browser_dialog.h"

#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <algorithm>
#include <exception>
#include <functional>
#include <iterator>
#include <utility>

#include "platform/qt/font_mapping.h"
#include "platform/qt/message_box.h"
#include "viewer/qt/cp437_text.h"
#include "viewer/windows/chart_browser.h"
#include "viewer/windows/window_keys.h"

namespace hoofline {
namespace {

constexpr int kListWidth = 240;
// The race lines (number, distance, surface, class, starters, winner) need a wider column.
constexpr int kRaceListWidth = 448;
constexpr int kCaptionTop = 6;
constexpr int kCaptionHeight = 20;
constexpr int kListTop = 28;

// A list box: while no line is selected, the first movement key selects the first line; Enter
// goes to `onEnter` when set.
class ListBox : public QListWidget {
 public:
  using QListWidget::QListWidget;

  std::function<void()> onEnter;

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    static const int kMoves[] = {Qt::Key_Up,       Qt::Key_Down, Qt::Key_PageUp,
                                 Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End};
    const bool move =
        std::find(std::begin(kMoves), std::end(kMoves), event->key()) != std::end(kMoves);
    if (move && selectedItems().isEmpty() && count() > 0) {
      setCurrentRow(0);
      event->accept();
      return;
    }
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && onEnter) {
      onEnter();
      event->accept();
      return;
    }
    QListWidget::keyPressEvent(event);
  }
};

ListBox* MakeList(const QString& name, int left, int width, bool bold, QWidget* parent) {
  auto* list = new ListBox(parent);
  list->setObjectName(name);
  // Whole rows only: the viewport is exactly 30 rows high.
  const int height =
      ChartBrowserDialog::kVisibleRows * ChartBrowserDialog::kRowHeight + 2 * list->frameWidth();
  list->setGeometry(left, kListTop, width, height);
  list->setFont(MappedPixelFont("Consolas", 16, bold));
  list->setUniformItemSizes(true);
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  list->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  list->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  list->setTextElideMode(Qt::ElideNone);
  return list;
}

void MakeCaption(const QString& text, const QListWidget* list, QWidget* parent) {
  auto* caption = new QLabel(text, parent);
  caption->setObjectName(list->objectName() + "Caption");
  caption->setFont(MappedPixelFont("Consolas", 16, true));
  caption->setGeometry(list->x(), kCaptionTop, list->width(), kCaptionHeight);
}

void SetRows(QListWidget* list, const std::vector<std::string>& rows, int rowHeight) {
  if (list->count() != static_cast<int>(rows.size())) {
    list->clear();
    // Each row is made on its own and then added: a row made with the list as its parent gets
    // its text before the list holds it, and the list then searches all its rows for it in
    // vain, which over a long day list is every row searched for every row.
    for (const std::string& text : rows) {
      auto* row = new QListWidgetItem(FromCp437(text));
      row->setSizeHint(QSize(0, rowHeight));
      list->addItem(row);
    }
    return;
  }
  for (int i = 0; i < list->count(); ++i) list->item(i)->setText(FromCp437(rows[i]));
}

// Runs `chosen` with the selected line whenever a click or a movement key selects one (the
// list taking the focus only marks a line, it selects none).
void OnSelection(QListWidget* list, QObject* receiver, std::function<void(int)> chosen) {
  QObject::connect(list, &QListWidget::itemSelectionChanged, receiver,
                   [list, chosen = std::move(chosen)] {
                     const QList<QListWidgetItem*> selected = list->selectedItems();
                     if (!selected.isEmpty()) chosen(list->row(selected.first()));
                   });
}

}  // namespace

ChartBrowserDialog::ChartBrowserDialog(ChartBrowser& browser, Database& db,
                                       const StartupGlobals& globals, QWidget* mainWindow)
    : ModalSideWindow("ChartBrowser", mainWindow, Qt::Dialog),
      browser_(browser),
      db_(db),
      globals_(globals),
      dateList_(MakeList("DateListBox", 112, kListWidth, true, this)),
      trackList_(MakeList("TrackListBox", 368, kListWidth, false, this)),
      raceList_(MakeList("RaceListBox", 632, kRaceListWidth, false, this)) {
  setFixedSize(kWidth, kHeight);
  MakeCaption("Days", dateList_, this);
  MakeCaption("Tracks", trackList_, this);
  MakeCaption("Races", raceList_, this);
  setTabOrder(dateList_, trackList_);
  setTabOrder(trackList_, raceList_);

  // The rows are filled when the window is first shown (Prepare), not at creation.
  OnSelection(dateList_, this, [this](int line) { DateListBoxClick(line); });
  OnSelection(trackList_, this, [this](int row) { TrackListBoxClick(row); });
  // Enter on the day or track list chooses the line the list has marked.
  for (QListWidget* list : {dateList_, trackList_}) {
    static_cast<ListBox*>(list)->onEnter = [list] {
      if (list->currentRow() < 0) return;
      list->clearSelection();
      list->currentItem()->setSelected(true);
    };
  }
  // Enter on the races takes the line the list marks, selected or only framed as current (the
  // frame a list shows when it gets the focus by Tab is what the user sees as "this race").
  static_cast<ListBox*>(raceList_)->onEnter = [this] {
    RaceListBoxChoose(raceList_->currentRow());
  };
  connect(raceList_, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem* item) { RaceListBoxChoose(raceList_->row(item)); });
}

void ChartBrowserDialog::DateListBoxClick(int line) {
  browser_.DateListBoxClick(globals_, line);
  // The new day's tracks: none is chosen yet, and the race column is empty.
  {
    const QSignalBlocker quiet(trackList_);
    trackList_->clearSelection();
  }
  ShowTracks();
  ShowRaces();
}

void ChartBrowserDialog::TrackListBoxClick(int row) {
  // The races are read from the chart files: a damaged file is told, the column stays empty.
  try {
    browser_.TrackListBoxClick(db_, globals_, row);
  } catch (const std::exception& error) {
    browser_.TrackListBoxClick(db_, globals_, -1);
    ShowMessageBox(this, QString::fromLocal8Bit(error.what()));
  }
  ShowRaces();
}

void ChartBrowserDialog::RaceListBoxChoose(int line) {
  if (browser_.RaceListBoxChoose(line) == kModalChosen) done(kModalChosen);
}

void ChartBrowserDialog::ShowTracks() {
  SetRows(trackList_, browser_.TrackRows(), kRowHeight);
}

void ChartBrowserDialog::ShowRaces() {
  SetRows(raceList_, browser_.RaceRows(), kRowHeight);
}

void ChartBrowserDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  CentreOnMainWindow();
}

void ChartBrowserDialog::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    reject();
    return;
  }
  event->accept();
}

void ChartBrowserDialog::Prepare() {
  // FormCreate: the day list, once, at the first showing.
  if (!browser_.Created()) browser_.FormCreate(globals_);
  if (dateList_->count() != static_cast<int>(browser_.DayLines().size()))
    SetRows(dateList_, browser_.DayLines(), kRowHeight);
  ShowTracks();
  ShowRaces();
}

QWidget* ChartBrowserDialog::KeyboardFocus() const {
  return dateList_;
}

}  // namespace hoofline
