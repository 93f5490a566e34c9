#include "viewer/qt/chart_browser_dialog.h"

#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <algorithm>
#include <exception>
#include <functional>
#include <iterator>
#include <utility>

#include "platform/qt/font_mapping.h"
#include "platform/qt/message_box.h"
#include "viewer/qt/core_line_model.h"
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

// A list box over lines the core holds, drawing only the rows in view. While no line is
// selected, the first movement key selects the first line; Enter goes to `onEnter` when set.
// `onSelection` gets the selected line whenever a click or a movement key selects one (the list
// taking the focus only marks a line, it selects none), unless the list's signals are blocked.
class ListBox : public QListView {
 public:
  ListBox(CoreLineModel::LineCount count, CoreLineModel::LineText text, QWidget* parent)
      : QListView(parent),
        lines_(new CoreLineModel(std::move(count), std::move(text), ChartBrowserDialog::kRowHeight,
                                 this)) {
    setModel(lines_);
  }

  std::function<void()> onEnter;
  std::function<void(int line)> onSelection;

  // The core's lines were made anew, or only their texts changed.
  void LinesMadeAnew() { lines_->Reset(); }
  void TextsChanged() { lines_->TextsChanged(); }
  int count() const { return lines_->rowCount(); }

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    static const int kMoves[] = {Qt::Key_Up,       Qt::Key_Down, Qt::Key_PageUp,
                                 Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End};
    const bool move =
        std::find(std::begin(kMoves), std::end(kMoves), event->key()) != std::end(kMoves);
    if (move && selectionModel()->selectedIndexes().isEmpty() && count() > 0) {
      selectionModel()->setCurrentIndex(lines_->index(0, 0), QItemSelectionModel::ClearAndSelect);
      event->accept();
      return;
    }
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && onEnter) {
      onEnter();
      event->accept();
      return;
    }
    QListView::keyPressEvent(event);
  }

  void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override {
    QListView::selectionChanged(selected, deselected);
    if (signalsBlocked() || !onSelection) return;
    const QModelIndexList rows = selectionModel()->selectedIndexes();
    if (!rows.isEmpty()) onSelection(rows.first().row());
  }

 private:
  CoreLineModel* lines_;
};

ListBox* MakeList(const QString& name, int left, int width, bool bold, QWidget* parent,
                  CoreLineModel::LineCount count, CoreLineModel::LineText text) {
  auto* list = new ListBox(std::move(count), std::move(text), parent);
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

// A list of rows the window keeps as it last showed them.
ListBox* MakeRowList(const QString& name, int left, int width, QWidget* parent,
                     const std::vector<std::string>& rows) {
  return MakeList(
      name, left, width, false, parent, [&rows] { return static_cast<int>(rows.size()); },
      [&rows](int line) { return rows[static_cast<std::size_t>(line)]; });
}

void MakeCaption(const QString& text, const QListView* list, QWidget* parent) {
  auto* caption = new QLabel(text, parent);
  caption->setObjectName(list->objectName() + "Caption");
  caption->setFont(MappedPixelFont("Consolas", 16, true));
  caption->setGeometry(list->x(), kCaptionTop, list->width(), kCaptionHeight);
}

// `list` shows `rows` from now on: anew (no line selected) when their number changed, only the
// texts otherwise.
void ShowRows(ListBox* list, std::vector<std::string>& shown,
              const std::vector<std::string>& rows) {
  const bool sameCount = shown.size() == rows.size();
  shown = rows;
  if (sameCount) {
    list->TextsChanged();
  } else {
    list->LinesMadeAnew();
  }
}

ListBox* AsListBox(QListView* list) {
  return static_cast<ListBox*>(list);
}

}  // namespace

ChartBrowserDialog::ChartBrowserDialog(ChartBrowser& browser, Database& db,
                                       const StartupGlobals& globals, QWidget* mainWindow)
    : ModalSideWindow("ChartBrowser", mainWindow, Qt::Dialog),
      browser_(browser),
      db_(db),
      globals_(globals),
      dateList_(MakeList(
          "DateListBox", 112, kListWidth, true, this,
          [&days = browser] { return days.DayLineCount(); },
          [&days = browser](int line) { return days.DayLine(line); })),
      trackList_(MakeRowList("TrackListBox", 368, kListWidth, this, trackRowsShown_)),
      raceList_(MakeRowList("RaceListBox", 632, kRaceListWidth, this, raceRowsShown_)) {
  setFixedSize(kWidth, kHeight);
  MakeCaption("Days", dateList_, this);
  MakeCaption("Tracks", trackList_, this);
  MakeCaption("Races", raceList_, this);
  setTabOrder(dateList_, trackList_);
  setTabOrder(trackList_, raceList_);

  // The rows are filled when the window is first shown (Prepare), not at creation.
  AsListBox(dateList_)->onSelection = [this](int line) { DateListBoxClick(line); };
  AsListBox(trackList_)->onSelection = [this](int row) { TrackListBoxClick(row); };
  // Enter on the day or track list chooses the line the list has marked.
  for (QListView* list : {dateList_, trackList_}) {
    AsListBox(list)->onEnter = [list] {
      if (!list->currentIndex().isValid()) return;
      list->clearSelection();
      list->selectionModel()->select(list->currentIndex(), QItemSelectionModel::ClearAndSelect);
    };
  }
  // Enter on the races takes the line the list marks, selected or only framed as current (the
  // frame a list shows when it gets the focus by Tab is what the user sees as "this race").
  AsListBox(raceList_)->onEnter = [this] { RaceListBoxChoose(raceList_->currentIndex().row()); };
  connect(raceList_, &QAbstractItemView::doubleClicked, this,
          [this](const QModelIndex& index) { RaceListBoxChoose(index.row()); });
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
  ShowRows(AsListBox(trackList_), trackRowsShown_, browser_.TrackRows());
}

void ChartBrowserDialog::ShowRaces() {
  ShowRows(AsListBox(raceList_), raceRowsShown_, browser_.RaceRows());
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
  // A day list built since the last showing (at the first, or again after the database
  // changed) is shown anew with no day chosen; otherwise the list stays as it was left.
  if (dayListShown_ != browser_.DayListBuild()) {
    dayListShown_ = browser_.DayListBuild();
    AsListBox(dateList_)->LinesMadeAnew();
  }
  ShowTracks();
  ShowRaces();
}

QWidget* ChartBrowserDialog::KeyboardFocus() const {
  return dateList_;
}

}  // namespace hoofline
