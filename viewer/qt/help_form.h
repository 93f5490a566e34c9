#pragma once

#include <QWidget>

class QLabel;

namespace hoofline {

// THelpForm: the window shown while a mouse button is held down on GLASS. It shows the word
// "HELP" and never takes the keyboard from the name field.
class HelpForm : public QWidget {
  Q_OBJECT

 public:
  explicit HelpForm(QWidget* mainWindow);

  // Caption "HELP", centred on the main window, shown.
  void ShowOver(QWidget* mainWindow);
  // Caption "OKAY", closed.
  void Dismiss();

 private:
  QLabel* label_;
};

}  // namespace hoofline
