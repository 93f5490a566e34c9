/*
 * Sends synthetic keys and mouse events to windows and waits for the state they lead to. The waits
 * run the event loop, and a ModalWatch polls from a timer in that same loop, so it can still act
 * while a modal window runs a loop of its own.
 */
#include "tests/support/qt/window_driving.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QListWidget>
#include <QTest>
#include <QTimer>
#include <utility>

namespace hoofline::window_test {

// The window must have been shown or otherwise created natively, as windowHandle() is null before
// that.
void Press(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers) {
  QTest::keyClick(widget->window()->windowHandle(), key, modifiers);
}

void Type(QWidget* widget, const QString& text) {
  for (QChar c : text) QTest::keyClick(widget->window()->windowHandle(), c.toLatin1());
}

void Click(QWidget* widget, Qt::MouseButton button) {
  QTest::mouseClick(widget, button, Qt::NoModifier, widget->rect().center());
}

// The rectangle of a row is in viewport coordinates, so the events go to the viewport and not to
// the list. A bad list or row fails the test and returns without a click.
void PressRow(QWidget* list, int row, Qt::MouseButton button) {
  auto* view = qobject_cast<QAbstractItemView*>(list);
  ASSERT_NE(view, nullptr);
  ASSERT_LT(row, view->model()->rowCount());
  const QPoint place = view->visualRect(view->model()->index(row, 0)).center();
  QTest::mousePress(view->viewport(), button, Qt::NoModifier, place);
  QTest::mouseRelease(view->viewport(), button, Qt::NoModifier, place);
}

bool WaitUntil(const std::function<bool()>& done, int timeoutMs) {
  return QTest::qWaitFor(done, timeoutMs);
}

bool ShowActive(QWidget& window) {
  window.show();
  window.activateWindow();
  return QTest::qWaitForWindowActive(&window);
}

bool WaitForFocus(const QWidget* widget) {
  return WaitUntil([widget] {
    return QApplication::activeModalWidget() == nullptr && QApplication::focusWidget() == widget;
  });
}

// The time limit counts from construction, not from the key that opens the window.
ModalWatch::ModalWatch(std::function<bool(QWidget*)> isWindow, std::function<void(QWidget*)> action,
                       int timeoutMs)
    : timer_(new QTimer) {
  auto started = std::make_shared<QElapsedTimer>();
  started->start();
  QObject::connect(timer_, &QTimer::timeout, timer_,
                   [isWindow = std::move(isWindow), action = std::move(action), started, timeoutMs,
                    ran = ran_, timer = timer_] {
                     QWidget* modal = QApplication::activeModalWidget();
                     // Being modal is not enough: keys sent by the action reach the window only
                     // once it is active and one of its own widgets has the focus.
                     const bool up = modal != nullptr && isWindow(modal) &&
                                     QApplication::activeWindow() == modal &&
                                     QApplication::focusWidget() != nullptr &&
                                     QApplication::focusWidget()->window() == modal;
                     if (!up && started->elapsed() < timeoutMs) return;
                     // Stopped before the action, which may run the event loop itself and would
                     // otherwise be started again by the next tick.
                     timer->stop();
                     if (!up) return;
                     *ran = true;
                     action(modal);
                   });
  timer_->start(10);
}

ModalWatch::~ModalWatch() {
  // Deleting the timer also drops its connection, so no action can start after the watch is gone.
  delete timer_;
}

}  // namespace hoofline::window_test
