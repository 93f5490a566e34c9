#pragma once

#include <QString>
#include <functional>
#include <optional>

class QWidget;

namespace hoofline {

// The viewer's simple message dialog (an OK box) and its one-line text prompt. Both are modal
// and hand the keyboard back to the window that had it when they close.
// A test can answer them without showing anything by installing a handler; a null handler
// restores the real dialogs.
void ShowMessageBox(QWidget* parent, const QString& text);
// The answer, or nullopt when the prompt was cancelled.
std::optional<QString> PromptForText(QWidget* parent, const QString& caption, const QString& label,
                                     const QString& initial = {});

using MessageBoxHandler = std::function<void(const QString& text)>;
using TextPromptHandler =
    std::function<std::optional<QString>(const QString& caption, const QString& label)>;
void SetMessageBoxHandler(MessageBoxHandler handler);
void SetTextPromptHandler(TextPromptHandler handler);

}  // namespace hoofline
