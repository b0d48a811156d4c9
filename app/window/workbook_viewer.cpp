#include "app/window/workbook_viewer.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QUrl>
#include <memory>

#include "app/window/desktop_opener.h"
#include "app/window/messages.h"
#include "app/window/output_name.h"
#include "app/window/qt_text.h"
#include "app/window/window_texts.h"
#include "platform/desktop_opener.h"

namespace krb::window {
namespace {

// The desktop's opener may wait for the program it started; an exit code
// that late is that program's, not a failure to open.
constexpr qint64 kOpeningTimeMs = 15000;

void tellWhereItIs(QWidget* parent, const QString& path, const QString& notOpened, const FileOpener& opener) {
    QMessageBox box(QMessageBox::Information, text::kWindowCaption, notOpened.arg(QDir::toNativeSeparators(path)),
                    QMessageBox::Ok, parent);
    box.setTextInteractionFlags(Qt::TextSelectableByMouse);
    QPushButton* folder = box.addButton(text::kOpenFolder, QMessageBox::ActionRole);
    box.exec();
    if (box.clickedButton() == folder) opener(QFileInfo(path).absolutePath(), [] {});
}

}  // namespace

FileOpener desktopOpener() {
    return [](const QString& path, std::function<void()> nothingOpened) {
        const std::vector<std::string> command = platform::desktopOpenCommand(path.toStdString());
        if (command.empty()) {
            if (!platform::openWithDesktop(path.toStdString()) && !openWithFontMapping(path)) nothingOpened();
            return;
        }
        auto* process = new QProcess(qApp);
        // The spreadsheet program it starts measures the document in the
        // typefaces it prints with.
        if (const QString mapping = installedFontMapping(); !mapping.isEmpty()) {
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert("FONTCONFIG_FILE", mapping);
            process->setProcessEnvironment(environment);
        }
        auto started = std::make_shared<QElapsedTimer>();
        started->start();
        QObject::connect(process, &QProcess::finished, process,
                         [process, started, nothingOpened](int code, QProcess::ExitStatus status) {
                             if ((status != QProcess::NormalExit || code != 0) && started->elapsed() < kOpeningTimeMs)
                                 nothingOpened();
                             process->deleteLater();
                         });
        QObject::connect(process, &QProcess::errorOccurred, process, [process, nothingOpened](QProcess::ProcessError e) {
            if (e != QProcess::FailedToStart) return;
            nothingOpened();
            process->deleteLater();
        });
        QStringList arguments;
        for (auto argument = command.begin() + 1; argument != command.end(); ++argument) arguments << qt(*argument);
        process->start(qt(command.front()), arguments);
    };
}

SaveQuestion workbookSaveQuestion(const QString& folder, const std::string& jobName) {
    return {QDir(folder).filePath(qt(workbookFileName(jobName))), text::kWorkbookFilter, [](const QString& chosen) {
                return chosen.endsWith(".xlsx", Qt::CaseInsensitive) ? chosen : chosen + ".xlsx";
            }};
}

bool saveAndOpenWorkbook(sheet::Workbook& workbook, const QString& path, QWidget* parent, const FileOpener& opener) {
    try {
        workbook.saveCopyAs(QDir::toNativeSeparators(path).toStdString());
    } catch (const std::exception& e) {
        showError(parent, QString(text::kCannotSave).arg(QFileInfo(path).fileName()) + "\n" + writeFailureText(e), e);
        return false;
    }
    openSaved(path, text::kWorkbookNotOpened, parent, opener);
    return true;
}

void openSaved(const QString& path, const QString& notOpened, QWidget* parent, const FileOpener& opener) {
    opener(path, [parent = QPointer<QWidget>(parent), path, notOpened, opener] {
        tellWhereItIs(parent, path, notOpened, opener);
    });
}

}  // namespace krb::window
