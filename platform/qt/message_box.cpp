/*
 * Tells or asks the user something, through an installed handler or in a real dialog. Each of the
 * three entry points looks for its handler first and, finding one, makes no dialog and ignores the
 * parent. Otherwise it builds the dialog on the stack and runs it with RunModal. The handlers are
 * process-wide, so an installed one stays in force until it is replaced or set to null.
 */
#include "platform/qt/message_box.h"

#include <QApplication>
#include <QCompleter>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QWidget>
#include <utility>

#include "platform/qt/modal_run.h"

namespace hoofline {
namespace {

MessageBoxHandler& MessageHandler() {
  static MessageBoxHandler handler;
  return handler;
}

TextPromptHandler& PromptHandler() {
  static TextPromptHandler handler;
  return handler;
}

YesNoHandler& QuestionHandler() {
  static YesNoHandler handler;
  return handler;
}

}  // namespace

void SetYesNoHandler(YesNoHandler handler) {
  QuestionHandler() = std::move(handler);
}

void SetMessageBoxHandler(MessageBoxHandler handler) {
  MessageHandler() = std::move(handler);
}

void SetTextPromptHandler(TextPromptHandler handler) {
  PromptHandler() = std::move(handler);
}

void ShowMessageBox(QWidget* parent, const QString& text) {
  if (MessageHandler()) {
    MessageHandler()(text);
    return;
  }
  // The caption of a simple message dialog is the program's title.
  QMessageBox box(QMessageBox::NoIcon, QApplication::applicationName(), text, QMessageBox::Ok,
                  parent);
  RunModal(box);
}

std::optional<QString> PromptForText(QWidget* parent, const QString& caption, const QString& label,
                                     const QString& initial, const QStringList& completions) {
  // The handler is not given the initial text or the completions.
  if (PromptHandler()) return PromptHandler()(caption, label);
  QInputDialog dialog(parent);
  dialog.setInputMode(QInputDialog::TextInput);
  dialog.setWindowTitle(caption);
  dialog.setLabelText(label);
  dialog.setTextValue(initial);
  if (!completions.isEmpty()) {
    // QInputDialog does not hand out its line edit, so it is looked up among the dialog's
    // children.
    if (auto* edit = dialog.findChild<QLineEdit*>()) {
      auto* completer = new QCompleter(completions, &dialog);
      completer->setCaseSensitivity(Qt::CaseInsensitive);
      edit->setCompleter(completer);
    }
  }
  // Cancelling gives nullopt, while OK on an empty field gives an empty string.
  if (RunModal(dialog) != QDialog::Accepted) return std::nullopt;
  return dialog.textValue();
}

bool AskYesNo(QWidget* parent, const QString& question) {
  if (QuestionHandler()) return QuestionHandler()(question);
  QMessageBox box(QMessageBox::Question, QApplication::applicationName(), question,
                  QMessageBox::Yes | QMessageBox::No, parent);
  box.setDefaultButton(QMessageBox::No);
  // Esc closes the box as No.
  return RunModal(box) == QMessageBox::Yes;
}

}  // namespace hoofline
