#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QWidget;

namespace hoofline {

// The viewer's simple message dialog (an OK box) and its one-line text prompt. Both are modal
// and hand the keyboard back to the window that had it when they close.
// A test can answer them without showing anything by installing a handler; a null handler
// restores the real dialogs.
void ShowMessageBox(QWidget* parent, const QString& text);
// The answer, or nullopt when the prompt was cancelled. `completions` are offered as the user
// types (none by default).
std::optional<QString> PromptForText(QWidget* parent, const QString& caption, const QString& label,
                                     const QString& initial = {},
                                     const QStringList& completions = {});
// A Yes/No question with the program's title as caption; true for Yes (No is the default button).
bool AskYesNo(QWidget* parent, const QString& question);

using MessageBoxHandler = std::function<void(const QString& text)>;
using TextPromptHandler =
    std::function<std::optional<QString>(const QString& caption, const QString& label)>;
void SetMessageBoxHandler(MessageBoxHandler handler);
void SetTextPromptHandler(TextPromptHandler handler);
using YesNoHandler = std::function<bool(const QString& question)>;
void SetYesNoHandler(YesNoHandler handler);

}  // namespace hoofline
