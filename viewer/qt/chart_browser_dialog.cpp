#include "viewer/qt/chart_browser_dialog.h"

#include <QKeyEvent>
#include <QListWidget>
#include <algorithm>
#include <iterator>

#include "platform/qt/font_mapping.h"
#include "viewer/qt/cp437_text.h"
#include "viewer/windows/chart_browser.h"

namespace hoofline {
namespace {

constexpr int kListWidth = 240;
constexpr int kListHeight = 575;
constexpr int kListTop = 8;

// A list box: while no line is selected, the first movement key selects the first line.
class ListBox : public QListWidget {
 public:
  using QListWidget::QListWidget;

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
    QListWidget::keyPressEvent(event);
  }
};

QListWidget* MakeList(const QString& name, int left, bool bold, QWidget* parent) {
  auto* list = new ListBox(parent);
  list->setObjectName(name);
  list->setGeometry(left, kListTop, kListWidth, kListHeight);
  list->setFont(MappedPixelFont("Consolas", 16, bold));
  list->setUniformItemSizes(true);
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  list->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  list->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  list->setTextElideMode(Qt::ElideNone);
  return list;
}

void SetRows(QListWidget* list, const std::vector<std::string>& rows, int rowHeight) {
  if (list->count() != static_cast<int>(rows.size())) {
    list->clear();
    for (const std::string& text : rows) {
      auto* row = new QListWidgetItem(FromCp437(text), list);
      row->setSizeHint(QSize(0, rowHeight));
    }
    return;
  }
  for (int i = 0; i < list->count(); ++i) list->item(i)->setText(FromCp437(rows[i]));
}

}  // namespace

ChartBrowserDialog::ChartBrowserDialog(ChartBrowser& browser, const StartupGlobals& globals,
                                       QWidget* mainWindow)
    : ModalSideWindow("ChartBrowser", mainWindow, Qt::Dialog),
      browser_(browser),
      globals_(globals),
      dateList_(MakeList("DateListBox", 112, true, this)),
      trackList_(MakeList("TrackListBox", 368, false, this)),
      raceList_(MakeList("RaceListBox", 632, false, this)) {
  setFixedSize(kWidth, kHeight);
  setTabOrder(dateList_, trackList_);
  setTabOrder(trackList_, raceList_);

  // FormCreate: the day list, once, from the tables as they are at start-up.
  if (!browser_.Created()) browser_.FormCreate(globals_);
  SetRows(dateList_, browser_.DayLines(), kRowHeight);
  ShowTracks();
  SetRows(raceList_, browser_.RaceRows(), kRowHeight);
  // A day is chosen by a click or by the keys that move the day list's selection (the list
  // taking the focus only marks a line, it selects none).
  connect(dateList_, &QListWidget::itemSelectionChanged, this, [this] {
    const QList<QListWidgetItem*> chosen = dateList_->selectedItems();
    if (!chosen.isEmpty()) DateListBoxClick(dateList_->row(chosen.first()));
  });
}

void ChartBrowserDialog::DateListBoxClick(int line) {
  browser_.DateListBoxClick(globals_, line);
  ShowTracks();
}

void ChartBrowserDialog::ShowTracks() {
  SetRows(trackList_, browser_.TrackRows(), kRowHeight);
}

void ChartBrowserDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  CentreOnMainWindow();
}

void ChartBrowserDialog::keyPressEvent(QKeyEvent* event) {
  event->accept();
}

void ChartBrowserDialog::Prepare() {
  ShowTracks();
}

QWidget* ChartBrowserDialog::KeyboardFocus() const {
  return dateList_;
}

int ChartBrowserDialog::ModalResult(int /*dialogResult*/) const {
  return kModalCancelled;  // nothing is handed back
}

}  // namespace hoofline
