#pragma once

// Driving windows as a user does, headless: keys go through the window system to whatever has
// the focus; a watch queued before the key that opens a modal window acts once that window is
// up and active.

#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

class QTimer;

namespace hoofline::window_test {

// Keys as a user presses them: to the window system, which hands them to the focus widget of
// the window `widget` belongs to.
void Press(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
void Type(QWidget* widget, const QString& text);
void Click(QWidget* widget, Qt::MouseButton button = Qt::LeftButton);
// A mouse press and release on row `row` of a list (any list widget).
void PressRow(QWidget* list, int row, Qt::MouseButton button = Qt::LeftButton);
// Lets the event loop run until `done` holds (or the time runs out); answers `done()`.
bool WaitUntil(const std::function<bool()>& done, int timeoutMs = 5000);

// Shows `window` and waits until it is active.
bool ShowActive(QWidget& window);
// Waits until no modal window is up and `widget` has the keyboard focus.
bool WaitForFocus(const QWidget* widget);

// Runs `action` once the active modal window is one `isWindow` accepts and its focus widget has
// the keyboard, polling the event loop without blocking it. Queue it before the key that opens
// the window; ran() tells whether it got there within the time limit. The watch stops when it
// goes out of scope.
class ModalWatch {
 public:
  ModalWatch(std::function<bool(QWidget*)> isWindow, std::function<void(QWidget*)> action,
             int timeoutMs = 10000);
  ~ModalWatch();
  ModalWatch(const ModalWatch&) = delete;
  ModalWatch& operator=(const ModalWatch&) = delete;

  bool ran() const { return *ran_; }

 private:
  std::shared_ptr<bool> ran_ = std::make_shared<bool>(false);
  QTimer* timer_;
};

template <typename Window>
ModalWatch WhenModal(std::function<void(Window*)> action, int timeoutMs = 10000) {
  return ModalWatch([](QWidget* w) { return qobject_cast<Window*>(w) != nullptr; },
                    [action](QWidget* w) { action(qobject_cast<Window*>(w)); }, timeoutMs);
}

}  // namespace hoofline::window_test
