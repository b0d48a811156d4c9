/*
 * Turns failures into Japanese sentences and modal message boxes. A caught exception is searched,
 * through the exceptions nested in it, for a file error; that error's system code is matched
 * against a constant table of causes, and the wording found there is set into a sentence. The
 * boxes run with exec(), so the caller waits for the user's answer. Nothing is kept between calls,
 * apart from the default locale and the translator that useJapanese sets for the whole program.
 */
#include "app/window/messages.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTranslator>
#include <algorithm>
#include <cerrno>
#include <initializer_list>

#include "app/window/qt_text.h"
#include "app/window/window_texts.h"
#include "export/export_run.h"
#include "export/refusal_words.h"
#include "files/file_error.h"
#include "files/whole_file.h"

namespace krb::window {

bool useJapanese(QCoreApplication& app) {
    const QLocale japanese(QLocale::Japanese, QLocale::Japan);
    // Applies to QLocale objects default-constructed from here on, and stays in force even when
    // false is returned below.
    QLocale::setDefault(japanese);
    // Installing a translator does not pass ownership, so the application is made its parent to
    // keep it alive after this function.
    auto* qtTexts = new QTranslator(&app);
    // Where Qt is built into the program (Windows), its texts are too.
    for (const QString& folder : {QLibraryInfo::path(QLibraryInfo::TranslationsPath), QStringLiteral(":/translations")})
        if (qtTexts->load(japanese, "qtbase", "_", folder)) return app.installTranslator(qtTexts);
    return false;
}

void showError(QWidget* parent, const QString& text, const std::exception& error) {
    QMessageBox box(QMessageBox::Critical, text::kWindowCaption, text, QMessageBox::Ok, parent);
    box.setDetailedText(QString::fromStdString(error.what()));
    box.setTextInteractionFlags(Qt::TextSelectableByMouse);
    box.exec();
}

void showInformation(QWidget* parent, const QString& text, const QString& details) {
    QMessageBox box(QMessageBox::Information, text::kWindowCaption, text, QMessageBox::Ok, parent);
    box.setDetailedText(details);
    box.setTextInteractionFlags(Qt::TextSelectableByMouse);
    box.exec();
}

bool askYesNo(QWidget* parent, const QString& text) {
    // Escape or closing the box counts as No, so only a click on Yes gives true.
    return QMessageBox::warning(parent, text::kWindowCaption, text, QMessageBox::Yes | QMessageBox::No,
                                QMessageBox::No) == QMessageBox::Yes;
}

namespace {

// The causes a user can act on, in the words of each direction.
struct Cause {
    std::initializer_list<int> codes;
    const char* writing;
    // Null where a row has no wording for reading; the writing text is set in every row.
    const char* reading;
};
const Cause kCauses[] = {
    {{ENAMETOOLONG}, "ファイル名が長すぎます", "ファイル名が長すぎます"},
    {{EACCES, EPERM}, "書き込む権限がありません", "読む権限がありません"},
    {{EROFS}, "書き込む権限がありません (読み取り専用の場所です)", nullptr},
    {{ENOSPC,
#ifdef EDQUOT  // Windows has no quotas of this kind
      EDQUOT
#endif
     },
     "空き容量がありません", nullptr},
    {{ENOENT}, "フォルダーがありません", "ファイルがありません"},
    {{ENOTDIR}, "保存先の途中に、フォルダーでないファイルがあります", "ファイルがありません"},
    {{EISDIR}, "同じ名前のフォルダーがあります", "ファイルではなくフォルダーです"},
    {{EFBIG}, "ファイルが大きすぎます", "ファイルが大きすぎます"},
    {{ELOOP}, "シンボリックリンクが循環しています", "シンボリックリンクが循環しています"},
    {{EBUSY, ETXTBSY}, "ファイルが使用中です", "ファイルが使用中です"},
    {{EIO}, "ディスクの読み書きでエラーがありました", "ディスクの読み書きでエラーがありました"},
    {{EMFILE, ENFILE}, "開いているファイルが多すぎます", "開いているファイルが多すぎます"},
    {{ENOMEM}, "メモリーが足りません", "メモリーが足りません"},
};

// The system's code as the portable condition it stands for (an errno value).
const Cause* causeFor(std::error_code cause) {
    // The raw number cannot be compared with the table: on Windows access denied is system code 5,
    // which as an errno value is EIO. The portable condition turns it into EACCES, which finds the
    // permission row.
    const std::error_condition condition = cause.default_error_condition();
    // A code without a portable equivalent keeps its own category, and its number could match an
    // unrelated errno value by chance.
    if (!cause || condition.category() != std::generic_category()) return nullptr;
    for (const Cause& c : kCauses)
        if (std::find(c.codes.begin(), c.codes.end(), condition.value()) != c.codes.end()) return &c;
    return nullptr;
}

}  // namespace

QString writeFailureCause(std::error_code cause) {
    const Cause* c = causeFor(cause);
    return c ? QString(c->writing) : QString();
}

QString readFailureCause(std::error_code cause) {
    const Cause* c = causeFor(cause);
    // EROFS and ENOSPC have rows but no reading text, so they give the same empty string as an
    // unknown code.
    return c && c->reading ? QString(c->reading) : QString();
}

namespace {

// The first file error that is `wanted`: the error itself, or one nested in it.
const files::FileError* fileErrorIn(const std::exception& error, bool (*wanted)(const files::FileError&)) {
    // The outermost match wins; a file error that is not wanted does not end the search.
    if (const auto* file = dynamic_cast<const files::FileError*>(&error); file && wanted(*file)) return file;
    try {
        // Throws the nested exception if there is one, which the handlers below receive; otherwise
        // control falls through to the null return. A nested exception not derived from
        // std::exception also ends the search.
        std::rethrow_if_nested(error);
    } catch (const std::exception& inner) {
        return fileErrorIn(inner, wanted);
    } catch (...) {
    }
    return nullptr;
}

}  // namespace

std::error_code systemCause(const std::exception& error) {
    // File errors without a code are passed over, so a wrapper with no cause around an error
    // carrying EACCES still yields EACCES.
    const files::FileError* file = fileErrorIn(error, [](const files::FileError& e) { return bool(e.cause()); });
    return file ? file->cause() : std::error_code();
}

const storage::FileError* fileInUse(const std::exception& error) {
    return fileErrorIn(error, [](const files::FileError& e) { return e.inUse(); });
}

InUseAnswer askWhenInUse(QWidget* parent, const QString& path, const QString& otherPath,
                         const storage::FileError& error) {
    QStringList programs;
    for (const std::string& program : error.usedBy()) programs << qt(program);
    // Two programs A and B are shown as "A、B"; an empty list selects the wording that names none.
    const QString where = programs.isEmpty() ? QString(text::kOpenInAnother)
                                             : QString(text::kOpenIn).arg(programs.join("、"));
    QMessageBox box(QMessageBox::Warning, text::kWindowCaption,
                    QString(text::kFileInUse).arg(QFileInfo(path).fileName()) + "\n" + where + "\n\n" +
                        QString(text::kCloseAndRetry).arg(QFileInfo(otherPath).fileName()),
                    QMessageBox::NoButton, parent);
    QPushButton* other = box.addButton(text::kSaveUnderOtherName, QMessageBox::AcceptRole);
    QPushButton* retry = box.addButton(text::kRetry, QMessageBox::AcceptRole);
    // With custom buttons the escape button is named explicitly, so that Escape or closing the box
    // means Cancel.
    box.setEscapeButton(box.addButton(text::kCancel, QMessageBox::RejectRole));
    box.setDefaultButton(other);
    box.setDetailedText(QString::fromStdString(error.what()));
    box.setTextInteractionFlags(Qt::TextSelectableByMouse);
    box.exec();
    // Both save and retry have AcceptRole, so the answer is told by the button itself, not by its
    // role. Whatever is neither of them counts as Cancel.
    if (box.clickedButton() == other) return InUseAnswer::SaveUnderOtherName;
    return box.clickedButton() == retry ? InUseAnswer::Retry : InUseAnswer::Cancel;
}

QString writeFailureText(const std::exception& error) {
    const QString cause = writeFailureCause(systemCause(error));
    return cause.isEmpty() ? QString(text::kCheckFolder) : QString(text::kCause).arg(cause);
}

QString readFailureText(const std::exception& error) {
    // Looks at the error itself only, while systemCause below also searches nested errors. Any
    // other error type enters the switch with a value-initialised ReadFailure.
    const auto* read = dynamic_cast<const files::ReadError*>(&error);
    const files::ReadFailure failure = read ? read->failure() : files::ReadFailure{};
    auto cause = [](const QString& cause) { return QString(text::kCause).arg(cause); };
    switch (failure.fault) {
    case files::ReadFault::Refused: {
        const QString system = readFailureCause(systemCause(error));
        return system.isEmpty() ? QString(text::kSeeDetails) : cause(system);
    }
    case files::ReadFault::Folder: return cause(text::kIsFolder);
    case files::ReadFault::NotRegularFile: return cause(text::kNotRegularFile);
    // The shift turns bytes into whole MiB, rounding down: 67108864 would be shown as 64.
    case files::ReadFault::TooLarge: return cause(QString(text::kTooLarge).arg(files::kLargestFileBytes >> 20));
    case files::ReadFault::Empty: return text::kFileEmpty;
    case files::ReadFault::EndsEarly: return QString(text::kEndsEarly).arg(failure.line);
    case files::ReadFault::NotWholeNumber:
        // The text from the file goes in last, so that a marker such as %2 inside it is not
        // replaced by a later arg().
        return QString(text::kCountNotWholeNumber).arg(failure.line).arg(qt(failure.value));
    }
    return text::kSeeDetails;
}
void showExportFailure(QWidget* parent, const FailureCause& cause) {
    // The cause is a plain record and not an exception, so it goes through the information box.
    showInformation(parent, qt(kExportFailedMessage) + "\n" + qt(failureInJapanese(cause)), qt(cause.text));
}
}  // namespace krb::window
