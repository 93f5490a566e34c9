#pragma once

#include <QLineEdit>
#include <functional>

class QKeyEvent;

namespace hoofline {

// NameEdit: the one-line name field that doubles as the viewer's command line. It only hands
// its events on: each key going down (as a Windows virtual key code, with the character it
// types), and gaining and losing the focus inside the window; its own editing runs when the
// handler asks for it (Edit). Switching to another window (a modal side window, another program)
// is not an exit: the field stays the window's active control, as it does on a Windows desktop.
// Draws the solid 6 x 42 caret.
class NameEdit : public QLineEdit {
  Q_OBJECT

 public:
  static constexpr int kMaxLength = 24;
  static constexpr int kFieldWidth = 440;
  static constexpr int kCaretWidth = 6;
  static constexpr int kCaretHeight = 42;

  explicit NameEdit(QWidget* parent = nullptr);

  // The field's font: the largest size up to 32 pixels at which kMaxLength characters fit.
  static QFont FieldFont();

  // A key going down; `character` is the character it types (0 for none).
  std::function<void(int virtualKey, int character)> onKey;
  std::function<void()> onEnter;
  std::function<void()> onExit;
  // Ctrl+C while nothing in the field is selected.
  std::function<void()> onCopyScreen;

  // The viewer's own text into the field, as it stands (not filtered, not cut).
  void SetTextAsCode(const QString& text);

  // The caret is created anew and shown (after every key and every report).
  void RenewCaret();
  bool caretShown() const { return caretShown_; }

  // The field's own editing of the key being handled, with `character` in place of the typed
  // one (0: the key's own editing, for keys that type nothing). A key not typed into the field
  // (a posted one) is edited as if it had been, without modifiers.
  void Edit(int virtualKey, int character);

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
  QKeyEvent* handling_ = nullptr;  // the typed key being handled, until it has been edited
};

}  // namespace hoofline
