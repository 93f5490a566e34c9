/*
 * Builds one fixed-size tool window around a large label; ShowOver and Dismiss then show and close
 * that same object as often as needed.
 */
#include "viewer/qt/help_form.h"

#include <QLabel>

#include "platform/qt/font_mapping.h"
#include "platform/qt/window_placement.h"

namespace hoofline {

HelpForm::HelpForm(QWidget* mainWindow)
    : QWidget(mainWindow, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowDoesNotAcceptFocus) {
  setObjectName("HelpForm");
  setWindowTitle("HELP");
  setFixedSize(384, 262);
  setAttribute(Qt::WA_ShowWithoutActivating);
  setFocusPolicy(Qt::NoFocus);
  label_ = new QLabel("HELP", this);
  label_->setObjectName("HelpLabel");
  label_->setFont(MappedPixelFont("Lucida Console", 96));
  QPalette colours = label_->palette();
  colours.setColor(QPalette::WindowText, QColor(128, 0, 0));  // maroon
  label_->setPalette(colours);
  label_->move(80, 80);
  label_->adjustSize();
}

void HelpForm::ShowOver(QWidget* mainWindow) {
  // Needed from the second showing on, because Dismiss leaves the caption at "OKAY".
  setWindowTitle("HELP");
  const QRect main = mainWindow->geometry();
  // Half of 384 x 262 is (192, 131), taken from the centre of the main window's client area.
  move(main.center() - QPoint(width() / 2, height() / 2));
  show();
  KeepOnScreen(*this);
  // Some window systems activate every window shown: the keyboard stays with the main window.
  if (mainWindow->isActiveWindow()) mainWindow->activateWindow();
}

void HelpForm::Dismiss() {
  setWindowTitle("OKAY");
  // Without WA_DeleteOnClose this hides the form and keeps it alive for the next ShowOver.
  close();
}

}  // namespace hoofline
