#include "viewer/qt/horse_history_window.h"

#include <QPushButton>

#include "platform/qt/font_mapping.h"
#include "platform/qt/message_box.h"
#include "viewer/qt/cp437_text.h"
#include "viewer/qt/row_list.h"
#include "viewer/windows/horse_history.h"

namespace hoofline {
namespace {

constexpr int kRowHeight = 21;
const QColor kListBackground(64, 64, 64);

QPushButton* MakeButton(const QString& name, const QString& caption, int x, QWidget* parent) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  button->setGeometry(x, 634, 88, 32);
  button->setFont(MappedPixelFont("Lucida Console", 19));
  button->setFocusPolicy(Qt::NoFocus);
  button->setAutoDefault(false);
  return button;
}

}  // namespace

HorseHistoryWindow::HorseHistoryWindow(HorseHistory& history, QWidget* mainWindow)
    : RowListWindow("HorseHistoryForm", "HorseHistoryMenu", mainWindow), history_(history) {
  setWindowTitle("Horse History");
  setFont(MappedPixelFont("Lucida Console", 12));
  setFixedSize(270, 664);
  list()->SetLook(MappedPixelFont("Lucida Console", kRowHeight), kRowHeight, QColor(0, 255, 255),
                  kListBackground);
  list()->setGeometry(0, 0, 270, 634);
  saveButton_ = MakeButton("SaveButton", "SAVE", 1, this);
  loadButton_ = MakeButton("LoadButton", "LOAD", 90, this);
  clearButton_ = MakeButton("ClearButton", "CLEAR", 179, this);

  list()->onExit = [this] { done(kFocusLost); };
  connect(saveButton_, &QPushButton::clicked, this, &HorseHistoryWindow::SaveButtonClick);
  connect(loadButton_, &QPushButton::clicked, this, &HorseHistoryWindow::LoadButtonClick);
  // CLEAR has no effect.
}

void HorseHistoryWindow::Refresh() {
  QStringList rows;
  for (int i = 0; i < history_.RowCount(); ++i) rows << FromCp437(history_.Row(i));
  list()->ShowRows(rows, history_.Selected());
}

// FormShow: the list's colour is set again each time the window is shown.
void HorseHistoryWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  list()->SetBackground(kListBackground);
}

// Centred on the main window, then near its left edge.
void HorseHistoryWindow::Prepare() {
  Refresh();
  const QRect main = mainWindow().frameGeometry();
  const QSize outer = frameGeometry().size();
  move(main.left() + 4, main.top() + (main.height() - outer.height()) / 2);
}

// The list's own results (kFocusLost among them) as they are; the close box cancels.
int HorseHistoryWindow::ModalResult(int dialogResult) const {
  return dialogResult == QDialog::Rejected ? kModalCancelled : dialogResult;
}

// The named lists are not kept: the answers of both prompts are not used.
void HorseHistoryWindow::SaveButtonClick() {
  PromptForText(this, "SAVE name: ", "list name: ");
}

void HorseHistoryWindow::LoadButtonClick() {
  PromptForText(this, "LOAD name", "list name: ");
}

}  // namespace hoofline
