// The window's message boxes: Japanese texts, the program's caption, the
// system's own wording of an error kept under 詳細.
#pragma once

#include <QString>
#include <exception>
#include <string_view>

class QCoreApplication;
class QWidget;

namespace krb::window {

// Qt's own buttons and dialogs in Japanese (Qt's translations), and the
// Japanese locale for dates and numbers. False when the translations are missing.
bool useJapanese(QCoreApplication& app);

// The standard error box: what went wrong in Japanese, the error's text as details.
void showError(QWidget* parent, const QString& text, const std::exception& error);
// An information box with OK.
void showInformation(QWidget* parent, const QString& text);
// A warning with はい and いいえ; true for はい. No is the default button.
bool askYesNo(QWidget* parent, const QString& text);

}  // namespace krb::window
