#include "viewer/qt/help_form.h"

#include <QLabel>

#include "platform/qt/font_mapping.h"

namespace hoofline {

HelpForm::HelpForm(QWidget* mainWindow)
    : QWidget(mainWindow, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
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
  setWindowTitle("HELP");
  const QRect main = mainWindow->geometry();
  move(main.center() - QPoint(width() / 2, height() / 2));
  show();
}

void HelpForm::Dismiss() {
  setWindowTitle("OKAY");
  close();
}

}  // namespace hoofline
