#pragma once

#include <cstdint>
#include <vector>

#include "viewer/qt/row_list_window.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace hoofline {

class ComboList;

// TNoSuchCOMBO: the combination list window. Its list ComboList shows the lines of the core's
// ComboList and hands it the keys, mouse presses and the RadioSort choice; after a sort the
// selected line is brought into view with up to 15 lines below it. The filter check boxes and
// the two buttons are in place but change nothing.
class ComboListDialog : public RowListWindow {
  Q_OBJECT

 public:
  static constexpr int kWidth = 808;
  static constexpr int kHeight = 751;
  static constexpr int kRowHeight = 19;

  ComboListDialog(ComboList& combos, QWidget* mainWindow);

  QLabel* humanLabel() const { return humanLabel_; }
  QLabel* humanName() const { return humanName_; }
  QGroupBox* radioSort() const { return radioSort_; }
  QRadioButton* radioItem(int item) const { return radioItems_.at(item); }
  QCheckBox* humanCheckBox() const { return humanCheckBox_; }

 protected:
  void Refresh() override;
  void Prepare() override;
  void showEvent(QShowEvent* event) override;
  // Keys reach the list only; a control other than the list neither closes nor sorts.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void BuildControls();
  void ShowCaptions();
  // The selected line in view with up to 15 lines below it, as the list scrolls when its
  // selection goes down 15 lines and back.
  void RevealSelection();
  void RadioSortClick(int item);

  ComboList& combos_;
  QLabel* humanLabel_ = nullptr;
  QLabel* humanName_ = nullptr;
  QGroupBox* radioSort_ = nullptr;
  QButtonGroup* radioGroup_ = nullptr;
  std::vector<QRadioButton*> radioItems_;
  QCheckBox* humanCheckBox_ = nullptr;
  bool revealPending_ = false;
  std::uint16_t shownSort_ = 0;  // the sort the shown lines are in
};

}  // namespace hoofline
