#include "app/window/workbook_viewer.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

#include "app/window/messages.h"
#include "app/window/output_name.h"
#include "app/window/qt_text.h"
#include "app/window/window_texts.h"
#include "platform/desktop_opener.h"
#include "platform/settings_folder.h"
#include "print/font_mapping.h"
#include "storage/file_error.h"

namespace krb::window {
namespace {

// Kanrobe's font mapping, written again at every opening as fonts.conf in
// the user's cache folder (~/.cache/kanrobe) for the program the desktop
// starts; empty where the system keeps none (Windows, whose programs have
// the plan's typefaces). The workbook opens all the same when the mapping
// cannot be written.
std::string installedFontMapping() {
    const std::string folder = platform::userCacheFolder();
    if (folder.empty() || !QDir().mkpath(qt(folder))) return {};
    const std::string path = folder + "fonts.conf";
    try {
        print::installFontconfigFile(path);
    } catch (const std::exception&) {
        return {};
    }
    return path;
}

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
        // The spreadsheet program it starts measures the document in the
        // typefaces it prints with.
        std::vector<std::string> settings;
        if (const std::string mapping = installedFontMapping(); !mapping.empty())
            settings.push_back("FONTCONFIG_FILE=" + mapping);
        platform::openWithDesktop(QDir::toNativeSeparators(path).toStdString(), settings,
                                  [nothingOpened = std::move(nothingOpened)] {
                                      QMetaObject::invokeMethod(qApp, nothingOpened, Qt::QueuedConnection);
                                  });
    };
}

SaveQuestion workbookSaveQuestion(const QString& folder, const std::string& jobName) {
    return {QDir(folder).filePath(qt(workbookFileName(jobName))), text::kWorkbookFilter, [](const QString& chosen) {
                return chosen.endsWith(".xlsx", Qt::CaseInsensitive) ? chosen : chosen + ".xlsx";
            }};
}

// A workbook open in the spreadsheet program (from the last export) is
// left as it is; the user closes it and tries again, or saves beside it.
bool saveAndOpenWorkbook(sheet::Workbook& workbook, const QString& chosenPath, QWidget* parent,
                         const FileOpener& opener) {
    QString path = chosenPath;
    for (;;) {
        try {
            workbook.saveCopyAs(QDir::toNativeSeparators(path).toStdString());
            break;
        } catch (const std::exception& e) {
            if (const storage::FileError* inUse = fileInUse(e)) {
                const QString other = qt(freeNameBeside(path.toStdString(), [](const std::string& name) {
                    return QFileInfo::exists(qt(name));
                }));
                switch (askWhenInUse(parent, path, other, *inUse)) {
                case InUseAnswer::SaveUnderOtherName: path = other; continue;
                case InUseAnswer::Retry: continue;
                case InUseAnswer::Cancel: return false;
                }
            }
            showError(parent, QString(text::kCannotSave).arg(QFileInfo(path).fileName()) + "\n" + writeFailureText(e), e);
            return false;
        }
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
