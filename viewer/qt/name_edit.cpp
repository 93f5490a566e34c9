#include "viewer/qt/name_edit.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QValidator>

#include "platform/qt/font_mapping.h"
#include "platform/qt/virtual_keys.h"
#include "viewer/qt/fitting_font_size.h"

namespace hoofline {
namespace {

// Hides the line edit's own thin cursor; the field draws its 6 x 42 caret itself.
class NoTextCursorStyle : public QProxyStyle {
 public:
  int pixelMetric(PixelMetric metric, const QStyleOption* option,
                  const QWidget* widget) const override {
    if (metric == PM_TextCursorWidth) return 0;
    return QProxyStyle::pixelMetric(metric, option, widget);
  }
};

bool IsWindowSwitch(Qt::FocusReason reason) {
  return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
}

bool IsNameCharacter(QChar c) {
  return (c >= 'A' && c <= 'Z') || c == '@' || c == '-' || c == '.' || c == ' ' || c == '\'';
}

}  // namespace

// Whatever reaches the field other than by a key the handler has already filtered (a paste, a
// drop): turned to upper case, characters outside the name alphabet dropped, cut at 24. A text
// put in by the viewer itself passes as it is.
class NameEdit::NameValidator : public QValidator {
 public:
  NameValidator(const bool& codeIsSetting, QObject* parent)
      : QValidator(parent), codeIsSetting_(codeIsSetting) {}

  State validate(QString& input, int& position) const override {
    if (codeIsSetting_) return Acceptable;
    QString kept;
    int keptBeforeCursor = 0;
    for (int i = 0; i < input.size(); ++i) {
      const QChar c = input.at(i).toUpper();
      if (!IsNameCharacter(c) || kept.size() >= kMaxLength) continue;
      kept += c;
      if (i < position) ++keptBeforeCursor;
    }
    input = kept;
    position = keptBeforeCursor;
    return Acceptable;
  }

 private:
  const bool& codeIsSetting_;
};

QFont NameEdit::FieldFont() {
  // "Consolas" 32 px, made smaller when its stand-in is wider, so that 24 characters fit with
  // the line edit's text margins (2 pixels on either side) and the caret after the last one.
  constexpr int kTextMargins = 2 * 2;
  constexpr int kLargest = 32;
  constexpr int kSmallest = 9;
  // The size of the ORIENT and PRINT labels beside the field, whose font is loaded anyway.
  constexpr int kProbe = 24;
  return MappedPixelFont(
      "Consolas", FittingPixelSize("Consolas", kMaxLength, kFieldWidth - kTextMargins - kCaretWidth,
                                   kSmallest, kLargest, kProbe));
}

NameEdit::NameEdit(QWidget* parent) : QLineEdit(parent) {
  setObjectName("NameEdit");
  setFrame(false);
  setFont(FieldFont());
  setCursor(Qt::PointingHandCursor);
  setFocusPolicy(Qt::StrongFocus);
  // Typing and pasting obey one rule: upper case letters and "@-. '", at most 24 of them.
  setValidator(new NameValidator(codeIsSetting_, this));
  QPalette colours = palette();
  colours.setColor(QPalette::Base, Qt::black);
  colours.setColor(QPalette::Text, QColor(0, 255, 255));
  colours.setColor(QPalette::Highlight, QColor(0, 255, 255));
  colours.setColor(QPalette::HighlightedText, Qt::black);
  setPalette(colours);
  auto* style = new NoTextCursorStyle;
  style->setParent(this);
  setStyle(style);
}

void NameEdit::SetTextAsCode(const QString& text) {
  codeIsSetting_ = true;
  setText(text);
  codeIsSetting_ = false;
}

void NameEdit::RenewCaret() {
  caretShown_ = true;
  update();
}

bool NameEdit::event(QEvent* event) {
  // Tab is a key for the field's handler (it shows a message), not a focus move.
  if (QKeyEvent* tab = TabKeyPress(event)) {
    keyPressEvent(tab);
    return true;
  }
  return QLineEdit::event(event);
}

void NameEdit::keyPressEvent(QKeyEvent* event) {
  RenewCaret();
  // Ctrl+C with nothing selected in the field copies the text screen.
  if (event->matches(QKeySequence::Copy) && !hasSelectedText() && onCopyScreen) {
    onCopyScreen();
    return;
  }
  if (!onKey) {
    QLineEdit::keyPressEvent(event);
    return;
  }
  const QString text = event->text();
  const bool typesCharacter = !text.isEmpty() && text.at(0).unicode() != 0x7F;
  QKeyEvent* const outer = handling_;
  handling_ = event;
  onKey(VirtualKeyFromQtKey(event->key()), typesCharacter ? text.at(0).unicode() : 0);
  handling_ = outer;
}

void NameEdit::Edit(int virtualKey, int character) {
  QKeyEvent* typed = handling_;
  handling_ = nullptr;  // each key is edited once; keys handled after it were posted
  const QString text = character == 0 ? QString() : QString(QChar(character));
  QKeyEvent posted(QEvent::KeyPress, QtKeyFromVirtualKey(virtualKey), Qt::NoModifier, text);
  if (typed == nullptr || VirtualKeyFromQtKey(typed->key()) != virtualKey) typed = &posted;
  if (character == 0) {
    // Keys that type nothing (arrows, Home, F-keys) do the field's own editing.
    if (typed->key() != Qt::Key_Return && typed->key() != Qt::Key_Enter) {
      QLineEdit::keyPressEvent(typed);
    }
    return;
  }
  // Control characters (Backspace, the clipboard keys) do their usual editing.
  if (character < 32) {
    QLineEdit::keyPressEvent(typed);
    return;
  }
  QKeyEvent replaced(QEvent::KeyPress, typed->key(), typed->modifiers(), text);
  QLineEdit::keyPressEvent(&replaced);
}

void NameEdit::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  if (IsWindowSwitch(event->reason())) return;
  if (onEnter) onEnter();
}

void NameEdit::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  if (IsWindowSwitch(event->reason())) return;
  if (onExit) onExit();
}

void NameEdit::mousePressEvent(QMouseEvent* event) {
  QLineEdit::mousePressEvent(event);
  RenewCaret();
}

void NameEdit::paintEvent(QPaintEvent* event) {
  QLineEdit::paintEvent(event);
  if (!caretShown_ || !hasFocus()) return;
  QPainter painter(this);
  const QRect cursor = cursorRect();
  const int top = std::max(0, (height() - kCaretHeight) / 2);
  painter.fillRect(QRect(cursor.center().x() - 1, top, kCaretWidth, kCaretHeight),
                   palette().color(QPalette::Text));
}

}  // namespace hoofline
