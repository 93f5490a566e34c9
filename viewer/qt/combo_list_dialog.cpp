#include "viewer/qt/combo_list_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include "platform/qt/font_mapping.h"
#include "platform/qt/system_colours.h"
#include "viewer/qt/cp437_text.h"
#include "viewer/qt/row_list.h"
#include "viewer/windows/combo_list.h"

namespace hoofline {
namespace {

const QString kFont = "Lucida Console";

struct CheckBoxPlace {
  const char* name;
  const char* caption;
  int x, y, width, height, pixels;  // pixels 0: the window's own font
};

// The filters: in place, without behaviour.
constexpr CheckBoxPlace kCheckBoxes[] = {
    {"ColtsCheckBox", "COLTS +", 360, 1, 120, 20, 19},
    {"FilliesCheckBox", "FILLIES +", 360, 23, 120, 20, 19},
    {"Year2CheckBox", "2 yr-old", 360, 55, 120, 20, 19},
    {"Year3CheckBox", "3 yr-old", 360, 77, 120, 20, 19},
    {"Year4CheckBox", "4 and up", 360, 99, 120, 20, 19},
    {"DirtCheckBox", "DIRT", 510, 1, 75, 20, 16},
    {"TurfCheckBox", "TURF", 510, 23, 75, 20, 16},
    {"ShortFilter", "SHORT", 510, 55, 75, 20, 16},
    {"LongFilter", "LONG", 510, 77, 75, 20, 16},
    {"WIN0filter", "Maiiden", 592, 0, 75, 25, 0},
    {"WIN1filter", "1 WIN", 592, 22, 75, 25, 0},
    {"WIN2filter", "2  WINS", 592, 44, 75, 25, 0},
    {"WIN3filter", "OPEN", 592, 66, 75, 25, 0},
    {"TrackCheckBox", "Track", 690, 23, 75, 17, 16},
    {"HumanCheckBox", "Human", 690, 55, 75, 17, 16},
};

const char* const kRadioItems[] = {"Horse", "Human", "Track", "Date"};

QPushButton* MakeButton(const QString& name, const QString& caption, const QRect& place, int pixels,
                        QWidget* parent) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  button->setGeometry(place);
  button->setFont(MappedPixelFont(kFont, pixels));
  button->setAutoDefault(false);
  return button;
}

QLabel* MakeLabel(const QString& name, const QRect& place, int pixels, bool bold, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setGeometry(place);
  label->setFont(MappedPixelFont(kFont, pixels, bold));
  return label;
}

}  // namespace

ComboListDialog::ComboListDialog(ComboList& combos, QWidget* mainWindow)
    : RowListWindow("NoSuchCOMBO", "ComboList", mainWindow), combos_(combos) {
  setFont(MappedPixelFont("MS Sans Serif", 11));
  setFixedSize(kWidth, kHeight);
  BuildControls();
}

void ComboListDialog::BuildControls() {
  MakeButton("SaveButton", "Save List", QRect(30, 0, 150, 30), 11, this);
  humanLabel_ = MakeLabel("HumanLabel", QRect(30, 30, 150, 30), 16, false, this);
  humanName_ = MakeLabel("HumanName", QRect(30, 60, 200, 60), 24, true, this);

  radioSort_ = new QGroupBox("Sort", this);
  radioSort_->setObjectName("RadioSort");
  radioSort_->setGeometry(232, 0, 105, 120);
  radioSort_->setFont(MappedPixelFont(kFont, 16));
  radioGroup_ = new QButtonGroup(this);
  for (int item = 0; item < 4; ++item) {
    auto* button = new QRadioButton(kRadioItems[item], radioSort_);
    button->setObjectName(QString("RadioSortItem%1").arg(item));
    button->setGeometry(8, 20 + item * 24, 92, 22);
    radioGroup_->addButton(button, item);
    radioItems_.push_back(button);
  }
  connect(radioGroup_, &QButtonGroup::idClicked, this, &ComboListDialog::RadioSortClick);

  for (const CheckBoxPlace& place : kCheckBoxes) {
    auto* box = new QCheckBox(place.caption, this);
    box->setObjectName(place.name);
    box->setGeometry(place.x, place.y, place.width, place.height);
    box->setFont(place.pixels == 0 ? font() : MappedPixelFont(kFont, place.pixels));
    if (QString(place.name) == "HumanCheckBox") humanCheckBox_ = box;
  }
  MakeButton("CheckAllButton", "RESET", QRect(630, 88, 150, 30), 16, this);

  list()->SetLook(MappedPixelFont(kFont, kRowHeight, true), kRowHeight, QColor(255, 255, 0),
                  InactiveCaptionTextColour());
  // Up to 255 lines in 31 visible rows: the list box's scroll bar appears when they do not fit.
  list()->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  list()->setGeometry(0, 120, 792, 593);
  list()->setFocus();
}

void ComboListDialog::ShowCaptions() {
  const ComboCaptions& captions = combos_.Captions();
  setWindowTitle(FromCp437(captions.Caption));
  humanLabel_->setText(FromCp437(captions.HumanLabel));
  humanName_->setText(FromCp437(captions.HumanName));
  humanCheckBox_->setText(FromCp437(captions.HumanCheckBox));
  radioItems_[ComboList::kSortHuman]->setText(FromCp437(captions.RadioSortItem1));
}

void ComboListDialog::Refresh() {
  QStringList lines;
  for (int i = 0; i < combos_.Count(); ++i) lines << FromCp437(combos_.Line(i));
  list()->ShowRows(lines, combos_.Selected());
  // Backspace's sorts always change the sort in use.
  if (combos_.ComboSort() != shownSort_) revealPending_ = true;
  shownSort_ = combos_.ComboSort();
  if (revealPending_) RevealSelection();
}

void ComboListDialog::RevealSelection() {
  revealPending_ = false;
  if (combos_.Selected() < 0) return;
  list()->doItemsLayout();  // the scroll range must be up to date, even before the first paint
  list()->verticalScrollBar()->setValue(combos_.RevealTopLine());
}

void ComboListDialog::RadioSortClick(int item) {
  list()->setFocus();
  if (combos_.RadioSortClick(item)) revealPending_ = true;
  Refresh();
  list()->setFocus();
}

void ComboListDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  CentreAcrossMainWindow();  // FormShow puts the top just below the main window's top
  // Laid out only now: the preselected line is brought into view with the lines below it, as
  // the opening's reveal keys (which follow) leave it.
  revealPending_ = true;
  Refresh();
}

void ComboListDialog::keyPressEvent(QKeyEvent* event) {
  event->accept();
}

void ComboListDialog::Prepare() {
  ShowCaptions();
  list()->scrollToTop();
  Refresh();
}

}  // namespace hoofline
