#include "viewer/qt/combo_list_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>

#include "platform/qt/font_mapping.h"
#include "platform/qt/system_colours.h"
#include "viewer/qt/combo_line_model.h"
#include "viewer/qt/combo_line_view.h"
#include "viewer/qt/cp437_text.h"
#include "viewer/windows/combo_list.h"
#include "viewer/windows/combo_list_save.h"

namespace hoofline {
namespace {

const QString kFont = "Lucida Console";

// The client area inside a usual frame (8-pixel borders, a 30-pixel caption) of the window's
// 808 x 751; corrected to the real frame once the window is up.
constexpr int kFrameSides = 16;
constexpr int kFrameCaption = 38;
constexpr int kListTop = 120;
constexpr int kStatisticsPixels = 13;
constexpr int kStatisticsLines = 2;
constexpr int kListFrame = 4;  // the list's 2-pixel box, top and bottom
constexpr int kSmallestPixels = 9;

struct CheckBoxPlace {
  const char* name;
  const char* caption;
  int x, y, width, height, pixels;  // pixels 0: the window's own font
  int roomTo;                       // the x of the next column (0: the window's right edge)
};

// In ComboFilterBox order.
constexpr CheckBoxPlace kCheckBoxes[] = {
    {"ColtsCheckBox", "COLTS +", 360, 1, 120, 20, 19, 510},
    {"FilliesCheckBox", "FILLIES +", 360, 23, 120, 20, 19, 510},
    {"Year2CheckBox", "2 yr-old", 360, 55, 120, 20, 19, 510},
    {"Year3CheckBox", "3 yr-old", 360, 77, 120, 20, 19, 510},
    {"Year4CheckBox", "4 and up", 360, 99, 120, 20, 19, 510},
    {"DirtCheckBox", "DIRT", 510, 1, 75, 20, 16, 592},
    {"TurfCheckBox", "TURF", 510, 23, 75, 20, 16, 592},
    {"ShortFilter", "SHORT", 510, 55, 75, 20, 16, 592},
    {"LongFilter", "LONG", 510, 77, 75, 20, 16, 592},
    {"WIN0filter", "Maiiden", 592, 0, 75, 25, 0, 690},
    {"WIN1filter", "1 WIN", 592, 22, 75, 25, 0, 690},
    {"WIN2filter", "2  WINS", 592, 44, 75, 25, 0, 690},
    {"WIN3filter", "OPEN", 592, 66, 75, 25, 0, 690},
    {"TrackCheckBox", "Track", 690, 23, 75, 17, 16, 0},
    {"HumanCheckBox", "Human", 690, 55, 75, 17, 16, 0},
};

const char* const kRadioItems[] = {"Horse", "Human", "Track", "Date"};

QPushButton* MakeButton(const QString& name, const QString& caption, const QRect& place, int pixels,
                        QWidget* parent) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  button->setGeometry(place);
  button->setFont(MappedPixelFont(kFont, pixels));
  button->setAutoDefault(false);
  button->setFocusPolicy(Qt::NoFocus);
  return button;
}

QLabel* MakeLabel(const QString& name, const QRect& place, int pixels, bool bold, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setGeometry(place);
  label->setFont(MappedPixelFont(kFont, pixels, bold));
  return label;
}

// The box as wide as its caption needs, up to `room`; a caption that still does not fit gets
// a smaller font.
void FitCaption(QCheckBox* box, int room) {
  const int wanted = box->width();
  for (;;) {
    const int needed = box->sizeHint().width();
    if (needed <= room || box->font().pixelSize() <= kSmallestPixels) {
      box->resize(std::max(wanted, std::min(needed, room)), box->height());
      return;
    }
    QFont smaller = box->font();
    smaller.setPixelSize(smaller.pixelSize() - 1);
    box->setFont(smaller);
  }
}

// The person's name in the label's box: on two lines when one is too narrow, and in a smaller
// font when a word is wider than the box or three lines would be needed.
void FitName(QLabel* label, const QString& name, int pixels) {
  QFont font = label->font();
  for (int size = pixels; size >= kSmallestPixels; --size) {
    font.setPixelSize(size);
    const QFontMetrics metrics(font);
    int widest = 0;
    for (const QString& word : name.split(' ', Qt::SkipEmptyParts)) {
      widest = std::max(widest, metrics.horizontalAdvance(word));
    }
    const QRect needed =
        metrics.boundingRect(QRect(0, 0, label->width(), 10000), Qt::TextWordWrap, name);
    if (widest <= label->width() && needed.height() <= label->height()) break;
  }
  label->setFont(font);
  label->setText(name);
}

}  // namespace

ComboListDialog::ComboListDialog(ComboList& combos, QWidget* mainWindow,
                                 const std::string* resourcesFolder)
    : ModalSideWindow("NoSuchCOMBO", mainWindow),
      combos_(combos),
      resourcesFolder_(resourcesFolder) {
  setFont(MappedPixelFont("MS Sans Serif", 11));
  list_ = new ComboLineView("ComboList", this);
  model_ = new ComboLineModel(combos_, kRowHeight, this);
  list_->setModel(model_);
  BuildControls();
  LayOut(QSize(kWidth - kFrameSides, kHeight - kFrameCaption));

  // The list's keys and presses go to the core (the main window wires them).
  list_->onChanged = [this] { Refresh(); };
  list_->onScrolled = [this](int top) {
    combos_.ScrollTo(top);
    Refresh();
  };
  connect(list_, &ComboLineView::closeRequested, this, &QDialog::done);

  chooseSaveFile = [](QWidget* parent, const QString& folder, const QString& fileName) {
    return QFileDialog::getSaveFileName(parent, "Save List", folder + "/" + fileName,
                                        "Text (*.txt);;CSV (*.csv)");
  };
  reportSaveError = [](QWidget* parent, const QString& message) {
    QMessageBox::warning(parent, "Save List", message);
  };
}

void ComboListDialog::BuildControls() {
  saveButton_ = MakeButton("SaveButton", "Save List", QRect(30, 0, 150, 30), 11, this);
  connect(saveButton_, &QPushButton::clicked, this, &ComboListDialog::SaveClick);
  humanLabel_ = MakeLabel("HumanLabel", QRect(30, 30, 150, 30), 16, false, this);
  humanName_ = MakeLabel("HumanName", QRect(30, 60, 200, 60), 24, true, this);
  humanName_->setWordWrap(true);
  humanName_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  radioSort_ = new QGroupBox("Sort", this);
  radioSort_->setObjectName("RadioSort");
  radioSort_->setGeometry(232, 0, 105, 120);
  radioSort_->setFont(MappedPixelFont(kFont, 16));
  radioGroup_ = new QButtonGroup(this);
  for (int item = 0; item < 4; ++item) {
    auto* button = new QRadioButton(kRadioItems[item], radioSort_);
    button->setObjectName(QString("RadioSortItem%1").arg(item));
    button->setGeometry(8, 20 + item * 24, 92, 22);
    button->setFocusPolicy(Qt::NoFocus);
    radioGroup_->addButton(button, item);
    radioItems_.push_back(button);
  }
  connect(radioGroup_, &QButtonGroup::idClicked, this, &ComboListDialog::RadioSortClick);

  for (int box = 0; box < static_cast<int>(std::size(kCheckBoxes)); ++box) {
    const CheckBoxPlace& place = kCheckBoxes[box];
    auto* check = new QCheckBox(place.caption, this);
    check->setObjectName(place.name);
    check->setGeometry(place.x, place.y, place.width, place.height);
    check->setFont(place.pixels == 0 ? font() : MappedPixelFont(kFont, place.pixels));
    check->setFocusPolicy(Qt::NoFocus);
    connect(check, &QCheckBox::clicked, this, [this, box] { CheckBoxClick(box); });
    checkBoxes_.push_back(check);
  }
  resetButton_ = MakeButton("CheckAllButton", "RESET", QRect(630, 88, 150, 30), 16, this);
  connect(resetButton_, &QPushButton::clicked, this, &ComboListDialog::ResetClick);

  statistics_ = MakeLabel("Statistics", QRect(), kStatisticsPixels, false, this);
  statistics_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  statistics_->setIndent(6);

  list_->SetLook(MappedPixelFont(kFont, kRowHeight, true), kRowHeight, QColor(255, 255, 0),
                 InactiveCaptionTextColour());
  list_->setFocus();
}

void ComboListDialog::LayOut(QSize client) {
  setFixedSize(client);
  // The statistics lines under the filters, then whole rows of the list down to the bottom.
  const int statisticsHeight = kStatisticsLines * QFontMetrics(statistics_->font()).lineSpacing();
  const int rows =
      std::max(1, (client.height() - kListTop - statisticsHeight - kListFrame) / kRowHeight);
  const int listHeight = rows * kRowHeight + kListFrame;
  const int listTop = client.height() - listHeight;
  statistics_->setGeometry(0, kListTop, client.width(), listTop - kListTop);
  list_->setGeometry(0, listTop, client.width(), listHeight);
  combos_.SetVisibleLines(rows);
  for (int box = 0; box < static_cast<int>(checkBoxes_.size()); ++box) {
    const CheckBoxPlace& place = kCheckBoxes[box];
    const int roomTo = place.roomTo > 0 ? place.roomTo : client.width();
    checkBoxes_[box]->resize(place.width, place.height);
    FitCaption(checkBoxes_[box], roomTo - place.x - 2);
  }
}

void ComboListDialog::ShowCaptions() {
  const ComboCaptions& captions = combos_.Captions();
  setWindowTitle(FromCp437(captions.Caption));
  humanLabel_->setText(FromCp437(captions.HumanLabel));
  FitName(humanName_, FromCp437(captions.HumanName).trimmed(), 24);
  checkBoxes_.back()->setText(FromCp437(captions.HumanCheckBox));
  checkBoxes_.back()->setFont(MappedPixelFont(kFont, kCheckBoxes[kPartnerBox].pixels));
  radioItems_[ComboList::kSortHuman]->setText(FromCp437(captions.RadioSortItem1));
  FitCaption(checkBoxes_.back(), width() - kCheckBoxes[kPartnerBox].x - 2);
}

void ComboListDialog::Refresh() {
  model_->Update();
  list_->ShowRows(combos_.Selected(), combos_.TopLine());

  QString statistics = QString::fromStdString(combos_.StatisticsText());
  if (const auto partner = combos_.PartnerText()) statistics += "\n" + FromCp437(*partner);
  if (statistics_->text() != statistics) statistics_->setText(statistics);

  // The Sort choice shows the order the list is in; none while it is in built order.
  const std::optional<ComboList::SortKey> order = combos_.Order();
  if (!order) {
    radioGroup_->setExclusive(false);
    for (QRadioButton* item : radioItems_) item->setChecked(false);
    radioGroup_->setExclusive(true);
  } else if (!radioItems_[*order]->isChecked()) {
    radioItems_[*order]->setChecked(true);
  }
  const ComboFilterState& filters = combos_.Filters();
  for (int box = 0; box < static_cast<int>(checkBoxes_.size()); ++box) {
    if (checkBoxes_[box]->isChecked() == filters.ticked[box]) continue;
    const QSignalBlocker quiet(checkBoxes_[box]);
    checkBoxes_[box]->setChecked(filters.ticked[box]);
  }
}

void ComboListDialog::RadioSortClick(int item) {
  list_->setFocus();
  combos_.RadioSortClick(item);
  Refresh();
  list_->setFocus();
}

void ComboListDialog::CheckBoxClick(int box) {
  combos_.Tick(box, checkBoxes_[box]->isChecked());
  Refresh();
  list_->setFocus();
}

void ComboListDialog::ResetClick() {
  combos_.Reset();
  Refresh();
  list_->setFocus();
}

void ComboListDialog::SaveClick() {
  const QString folder =
      resourcesFolder_ != nullptr ? QString::fromStdString(*resourcesFolder_) : QString();
  const QString name = QString::fromStdString(ComboSaveFileName(combos_.Captions().Caption));
  const QString path = chooseSaveFile(this, folder, name);
  list_->setFocus();
  if (path.isEmpty()) return;  // cancelled: nothing changes
  const std::string failure = SaveComboList(combos_, path.toStdString());
  if (!failure.empty()) reportSaveError(this, QString::fromStdString(failure));
  list_->setFocus();
}

void ComboListDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  FitOuterSize();
  CentreAcrossMainWindow();  // FormShow puts the top just below the main window's top
  KeepOnScreen();
  Refresh();
}

void ComboListDialog::FitOuterSize() {
  // The outer size is the window's 808 x 751 whatever frame the desktop draws around it; a
  // desktop may tell the frame only after the window is up, so this runs again when it moves.
  const QSize frame = frameGeometry().size() - geometry().size();
  if (frame.width() < 0 || frame.height() < 0) return;
  const QSize client(kWidth - frame.width(), kHeight - frame.height());
  if (client == size()) return;
  LayOut(client);
  Refresh();  // the list's height, and so maybe its first visible line, changed
}

void ComboListDialog::moveEvent(QMoveEvent* event) {
  ModalSideWindow::moveEvent(event);
  if (isVisible()) FitOuterSize();
}

void ComboListDialog::KeepOnScreen() {
  const QScreen* shown = screen();
  if (shown == nullptr) return;
  const QRect room = shown->availableGeometry();
  const QRect frame = frameGeometry();
  // Moved only as far as it must; a window larger than the screen keeps its top-left corner in.
  const int x = std::max(room.left(), std::min(frame.left(), room.right() + 1 - frame.width()));
  const int y = std::max(room.top(), std::min(frame.top(), room.bottom() + 1 - frame.height()));
  if (x != frame.left() || y != frame.top()) move(x, y);
}

void ComboListDialog::keyPressEvent(QKeyEvent* event) {
  event->accept();
}

QWidget* ComboListDialog::KeyboardFocus() const {
  return list_;
}

void ComboListDialog::Prepare() {
  ShowCaptions();
  Refresh();
}

}  // namespace hoofline
