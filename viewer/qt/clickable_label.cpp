/*
 * Turns a label into something that can be clicked: the press is remembered, and the release
 * decides whether clicked goes out. Each colour setter changes one role in a copy of the palette,
 * so the other colour stays.
 */
#include "viewer/qt/clickable_label.h"

#include <QMouseEvent>

namespace hoofline {

ClickableLabel::ClickableLabel(const QString& objectName, const QString& caption, QWidget* parent)
    : QLabel(caption, parent) {
  setObjectName(objectName);
  setAlignment(Qt::AlignCenter);
  setFocusPolicy(Qt::NoFocus);
  SetTextColour(Qt::black);
}

void ClickableLabel::SetBackground(const QColor& colour) {
  QPalette colours = palette();
  colours.setColor(QPalette::Window, colour);
  setPalette(colours);
  setAutoFillBackground(true);
  update();
}

QColor ClickableLabel::background() const {
  return palette().color(QPalette::Window);
}

void ClickableLabel::SetTextColour(const QColor& colour) {
  QPalette colours = palette();
  colours.setColor(QPalette::WindowText, colour);
  setPalette(colours);
}

void ClickableLabel::mousePressEvent(QMouseEvent* event) {
  // Another button's press also clears this, so left down, right down, left up gives no click.
  pressed_ = event->button() == Qt::LeftButton;
  event->accept();
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event) {
  const bool click =
      pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
  // Reset before the signal, so no member is touched once a slot has run.
  pressed_ = false;
  event->accept();
  if (click) emit clicked();
}

}  // namespace hoofline
