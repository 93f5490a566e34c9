#include "viewer/qt/horse_history_window.h"

#include <QPushButton>
#include <QStringList>

#include "platform/qt/font_mapping.h"
#include "platform/qt/message_box.h"
#include "viewer/qt/cp437_text.h"
#include "viewer/qt/row_list.h"
#include "viewer/windows/history_lists.h"
#include "viewer/windows/horse_history.h"

namespace hoofline {
namespace {

constexpr int kRowHeight = 21;
const QColor kListBackground(64, 64, 64);

// The prompts and questions of the buttons as the viewer's dialogs over the window.
class HistoryDialogs : public HistoryQuestions {
 public:
  explicit HistoryDialogs(QWidget* window) : window_(window) {}

  std::optional<std::string> AskListName(const std::string& caption, const std::string& label,
                                         const std::vector<std::string>& savedNames) override {
    QStringList names;
    for (const std::string& name : savedNames) names << FromCp437(name);
    const std::optional<QString> answer = PromptForText(window_, QString::fromStdString(caption),
                                                        QString::fromStdString(label), {}, names);
    if (!answer) return std::nullopt;
    return ToSingleByte(*answer);
  }
  bool AskYesNo(const std::string& question) override {
    return hoofline::AskYesNo(window_, FromCp437(question));
  }
  void Tell(const std::string& message) override { ShowMessageBox(window_, FromCp437(message)); }

 private:
  QWidget* window_;
};

QPushButton* MakeButton(const QString& name, const QString& caption, int x, QWidget* parent) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  button->setGeometry(x, 634, 88, 32);
  button->setFont(MappedPixelFont("Lucida Console", 19));
  // The style's own margins would cut the 19-pixel captions in an 88 x 32 button.
  button->setStyleSheet("QPushButton { padding: 0px; }");
  button->setFocusPolicy(Qt::NoFocus);
  button->setAutoDefault(false);
  return button;
}

}  // namespace

HorseHistoryWindow::HorseHistoryWindow(HorseHistory& history, const std::string& resourcesFolder,
                                       QWidget* mainWindow)
    : RowListWindow("HorseHistoryForm", "HorseHistoryMenu", mainWindow),
      history_(history),
      resourcesFolder_(resourcesFolder) {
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
  connect(clearButton_, &QPushButton::clicked, this, &HorseHistoryWindow::ClearButtonClick);
}

void HorseHistoryWindow::Refresh() {
  QStringList rows;
  // An empty slot is a blank row on screen; its "@" text stays in the list and the file.
  for (int i = 0; i < history_.RowCount(); ++i) {
    const std::string& row = history_.Row(i);
    rows << (HorseHistory::IsEmptySlot(row) ? QString() : FromCp437(row));
  }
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

void HorseHistoryWindow::SaveButtonClick() {
  HistoryDialogs dialogs(this);
  history_lists::SaveClick(history_, resourcesFolder_, dialogs);
  AfterButton();
}

void HorseHistoryWindow::LoadButtonClick() {
  HistoryDialogs dialogs(this);
  history_lists::LoadClick(history_, resourcesFolder_, dialogs);
  AfterButton();
}

void HorseHistoryWindow::ClearButtonClick() {
  HistoryDialogs dialogs(this);
  history_lists::ClearClick(history_, dialogs);
  AfterButton();
}

void HorseHistoryWindow::AfterButton() {
  Refresh();
  list()->setFocus(Qt::OtherFocusReason);
}

}  // namespace hoofline
