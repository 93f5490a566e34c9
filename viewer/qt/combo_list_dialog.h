#pragma once

#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "viewer/qt/side_windows.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace hoofline {

class ComboLineModel;
class ComboLineView;
class ComboList;

// TNoSuchCOMBO: the combination list window. Its list ComboList shows the shown lines of the
// core's ComboList (only the rows in view are drawn) and hands it the keys, mouse presses, the
// RadioSort choice, the fifteen filter boxes, RESET and the list's scrolling, and shows the
// lines from the logic's first visible line (TopLine). The statistics of the shown lines stand
// between the filters and the list; Save List writes the shown lines to a file.
class ComboListDialog : public ModalSideWindow {
  Q_OBJECT

 public:
  // The window's outer size; the client area is what is left inside the frame.
  static constexpr int kWidth = 808;
  static constexpr int kHeight = 751;
  static constexpr int kRowHeight = 19;

  // `resourcesFolder` is where Save List's dialog opens; read at each save.
  ComboListDialog(ComboList& combos, QWidget* mainWindow, const std::string* resourcesFolder);

  ComboLineView* list() const { return list_; }
  QLabel* humanLabel() const { return humanLabel_; }
  QLabel* humanName() const { return humanName_; }
  QLabel* statistics() const { return statistics_; }
  QGroupBox* radioSort() const { return radioSort_; }
  QRadioButton* radioItem(int item) const { return radioItems_.at(item); }
  QCheckBox* humanCheckBox() const { return checkBoxes_.back(); }
  // The filter boxes in ComboFilterBox order.
  QCheckBox* checkBox(int box) const { return checkBoxes_.at(box); }
  QPushButton* saveButton() const { return saveButton_; }
  QPushButton* resetButton() const { return resetButton_; }

  // Save List's file chooser: answers the chosen path, or an empty text when the user cancels.
  // By default the desktop's save dialog; tests answer it.
  std::function<QString(QWidget* parent, const QString& folder, const QString& fileName)>
      chooseSaveFile;
  // Shows a failed save's message; by default a warning box.
  std::function<void(QWidget* parent, const QString& message)> reportSaveError;

 protected:
  void Prepare() override;
  QWidget* KeyboardFocus() const override;
  void showEvent(QShowEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  // Keys reach the list only; a control other than the list neither closes nor sorts.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void BuildControls();
  void LayOut(QSize client);
  void FitOuterSize();
  // Inside the screen's free area when the usual place would put part of it outside.
  void KeepOnScreen();
  void ShowCaptions();
  void Refresh();
  void RadioSortClick(int item);
  void CheckBoxClick(int box);
  void ResetClick();
  void SaveClick();

  ComboList& combos_;
  const std::string* resourcesFolder_;
  ComboLineView* list_ = nullptr;
  ComboLineModel* model_ = nullptr;
  QPushButton* saveButton_ = nullptr;
  QPushButton* resetButton_ = nullptr;
  QLabel* humanLabel_ = nullptr;
  QLabel* humanName_ = nullptr;
  QLabel* statistics_ = nullptr;
  QGroupBox* radioSort_ = nullptr;
  QButtonGroup* radioGroup_ = nullptr;
  std::vector<QRadioButton*> radioItems_;
  std::vector<QCheckBox*> checkBoxes_;
};

}  // namespace hoofline
