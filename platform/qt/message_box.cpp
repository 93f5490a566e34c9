#include "platform/qt/message_box.h"

#include <QApplication>
#include <QInputDialog>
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

}  // namespace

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
                                     const QString& initial) {
  if (PromptHandler()) return PromptHandler()(caption, label);
  QInputDialog dialog(parent);
  dialog.setInputMode(QInputDialog::TextInput);
  dialog.setWindowTitle(caption);
  dialog.setLabelText(label);
  dialog.setTextValue(initial);
  if (RunModal(dialog) != QDialog::Accepted) return std::nullopt;
  return dialog.textValue();
}

}  // namespace hoofline
