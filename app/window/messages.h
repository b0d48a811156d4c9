// The window's message boxes: Japanese texts, the program's caption, the
// system's own wording of an error kept under 詳細.
#pragma once

#include <QString>
#include <exception>
#include <string_view>
#include <system_error>

class QCoreApplication;
class QWidget;

namespace krb {
struct FailureCause;
}
namespace krb::storage {
class FileError;
}

namespace krb::window {

// Qt's own buttons and dialogs in Japanese (Qt's translations), and the
// Japanese locale for dates and numbers. False when the translations are missing.
bool useJapanese(QCoreApplication& app);

// The standard error box: what went wrong in Japanese, the error's text as details.
void showError(QWidget* parent, const QString& text, const std::exception& error);
// An information box with OK; details, where given, under 詳細.
void showInformation(QWidget* parent, const QString& text, const QString& details = {});
// A warning with はい and いいえ; true for はい. No is the default button.
bool askYesNo(QWidget* parent, const QString& text);

// Why a file could not be written, or read, in Japanese, for the system's
// reason (an errno value): "ファイル名が長すぎます" for ENAMETOOLONG,
// "書き込む権限がありません" for EACCES, ...; empty for one it has no words for.
QString writeFailureCause(std::error_code cause);
QString readFailureCause(std::error_code cause);
// The system's reason an error carries (a file error's, also one nested in
// another error); empty when it carries none.
std::error_code systemCause(const std::exception& error);

// The file error an error is or carries nested that the file is in use by
// another program; null for any other error.
const storage::FileError* fileInUse(const std::exception& error);

enum class InUseAnswer { SaveUnderOtherName, Retry, Cancel };
// The file at `path` could not be written because another program has it
// open: says so (naming the program where the system could tell) and asks
// whether to save it as `otherPath`, to try again once it is closed, or not to.
InUseAnswer askWhenInUse(QWidget* parent, const QString& path, const QString& otherPath,
                         const storage::FileError& error);

// Why a file could not be written, as a sentence: "原因: 空き容量がありません。",
// or where the system gave no cause to name, the advice to check the folder
// and the disk.
QString writeFailureText(const std::exception& error);
// Why a file could not be read, as a sentence: the system's reason, or what
// stopped the reader and on which line ("42 行目でファイルが終わっていて…").
QString readFailureText(const std::exception& error);
// A failed export: the fixed message, then in Japanese the sheet, the input
// and its value, and what is wrong with the value ("シート 1「表紙」: 色No.
// (ComboBox10) の「abc」は整数ではありません。"); the command line's words under 詳細.
void showExportFailure(QWidget* parent, const FailureCause& cause);

}  // namespace krb::window
