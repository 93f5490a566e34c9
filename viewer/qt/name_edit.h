#pragma once

#include <QLineEdit>
#include <functional>

namespace hoofline {

// NameEdit: the one-line name field that doubles as the viewer's command line. It only hands
// its events on: a key going down (as a Windows virtual key code; a consumed key goes no
// further), a typed character (which the handler lets through, replaces, or drops by answering 0),
// gaining and losing the focus inside the window. Switching to another window (a modal side window,
// another program) is not an exit: the field stays the window's active control, as it does on a
// Windows desktop. Draws the solid 6 x 42 caret.
class NameEdit : public QLineEdit {
  Q_OBJECT

 public:
  static constexpr int kMaxLength = 24;
  static constexpr int kFieldWidth = 440;
  static constexpr int kCaretWidth = 6;
  static constexpr int kCaretHeight = 42;

  explicit NameEdit(QWidget* parent = nullptr);

  // Answers whether the key was consumed.
  std::function<bool(int virtualKey)> onKeyDown;
  std::function<int(int character)> onKeyPress;
  std::function<void()> onEnter;
  std::function<void()> onExit;
  // Ctrl+C while nothing in the field is selected.
  std::function<void()> onCopyScreen;

  // The viewer's own text into the field, as it stands (not filtered, not cut).
  void SetTextAsCode(const QString& text);

  // The caret is created anew and shown (after every key and every report).
  void RenewCaret();
  bool caretShown() const { return caretShown_; }

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  class NameValidator;

  bool caretShown_ = false;
  bool codeIsSetting_ = false;
};

}  // namespace hoofline
