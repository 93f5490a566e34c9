#include "platform/qt/message_box.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QWidget>
#include <utility>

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
  box.exec();
}

std::optional<QString> PromptForText(QWidget* parent, const QString& caption, const QString& label,
                                     const QString& initial) {
  if (PromptHandler()) return PromptHandler()(caption, label);
  bool accepted = false;
  QString answer =
      QInputDialog::getText(parent, caption, label, QLineEdit::Normal, initial, &accepted);
  if (!accepted) return std::nullopt;
  return answer;
}

}  // namespace hoofline
