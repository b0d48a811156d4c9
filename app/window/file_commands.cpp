#include "app/window/file_commands.h"

#include <QMessageBox>

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QSettings>

#include "app/window/messages.h"
#include "app/window/qt_text.h"
#include "app/window/save_dialog.h"
#include "app/window/window_texts.h"
#include "files/file_error.h"
#include "files/project_file.h"
#include "files/settings_file.h"

namespace krb::window {
namespace {

constexpr int kRecentCount = 8;
const QString kRecentKey = "recentFiles";

QString startPath(const std::string& folder, const std::string& fileName) { return qt(folder + fileName); }

QString fileNameOf(const std::string& path) { return QFileInfo(qt(path)).fileName(); }

}  // namespace

FileCommands::FileCommands(Form& form, QWidget* window, QString windowSettingsFile)
    : form_(form), window_(window), windowSettingsFile_(std::move(windowSettingsFile)), saved_(form) {}

bool FileCommands::unsaved() const { return saved_.differs(); }

void FileCommands::markSaved() {
    saved_.take();
    emit stateChanged();
}

void FileCommands::keepingSavedState(const std::function<void()>& change) {
    const bool wasSaved = !unsaved();
    change();
    if (wasSaved) markSaved();
}

// Open asks while the modified flag is set, and also when the job has unsaved
// changes that did not set it (a trade block, a list typed into).
bool FileCommands::confirmDiscard() const {
    if (form_.kidou != 1 && !unsaved()) return true;
    return askYesNo(window_, qt(files::kOpenConfirmation));
}

bool FileCommands::open() {
    if (!confirmDiscard()) return false;
    const std::string suggested = files::suggestedFileName(form_);
    openDialogFileName_ = suggested;
    const QString chosen = QFileDialog::getOpenFileName(
        window_, QString(), startPath(files::initialFolder(form_.FileName), suggested), text::kProjectFilter);
    if (chosen.isEmpty()) return false;
    openDialogFileName_ = chosen.toStdString();
    return readProject(openDialogFileName_);
}

bool FileCommands::openRecent(const QString& path) {
    if (!QFileInfo(path).isFile()) {
        showInformation(window_, QString(text::kFileMissing).arg(QDir::toNativeSeparators(path)));
        editRecentFiles([&path](QStringList& recent) { recent.removeAll(path); });
        emit stateChanged();
        return false;
    }
    if (!confirmDiscard()) return false;
    return readProject(path.toStdString());
}

// A damaged file is not taken as the job's file: Save then asks where,
// rather than writing the partly read job over it.
bool FileCommands::readProject(const std::string& path) {
    form_.FileName = path;
    if (!readProjectFile()) {
        markSaved();
        return false;
    }
    adopt(path);
    return true;
}

bool FileCommands::readProjectFile() {
    try {
        files::Button2Click(form_);
        return true;
    } catch (const files::FileError& e) {
        QMessageBox::warning(window_, window_->windowTitle(), QString(text::kProjectNotRead) + "\n\n" + qt(e.what()));
        return false;
    }
}

void FileCommands::openedFromCommandLine(const std::string& path, bool readWhole) {
    if (readWhole) adopt(QFileInfo(qt(path)).absoluteFilePath().toStdString());
    else markSaved();
}

// The job is now this project file, as it stands.
void FileCommands::adopt(const std::string& path) {
    projectPath_ = path;
    editRecentFiles([entry = qt(path)](QStringList& recent) {
        recent.removeAll(entry);
        recent.prepend(entry);
    });
    markSaved();
}

void FileCommands::editRecentFiles(const std::function<void(QStringList&)>& edit) {
    QSettings store(windowSettingsFile_, QSettings::IniFormat);
    QStringList recent = store.value(kRecentKey).toStringList();
    edit(recent);
    store.setValue(kRecentKey, recent.mid(0, kRecentCount));
}

QStringList FileCommands::recentFiles() const {
    return QSettings(windowSettingsFile_, QSettings::IniFormat).value(kRecentKey).toStringList();
}

QString FileCommands::rememberedFolder(const QString& key) const {
    return QSettings(windowSettingsFile_, QSettings::IniFormat).value(key).toString();
}

void FileCommands::rememberFolder(const QString& key, const QString& folder) {
    QSettings(windowSettingsFile_, QSettings::IniFormat).setValue(key, folder);
}

bool FileCommands::save() {
    if (form_.text("Edit55").empty()) {
        showInformation(window_, text::kJobNameNeeded);
        return false;
    }
    // The open project file, unless Save would write another file for its name (one not ending in kpl).
    if (!projectPath_.empty() && files::savePaths(form_, projectPath_).mainPath == projectPath_)
        return writeTo(projectPath_);
    // As the program always did: the dialog starts from the open dialog's name.
    form_.FileName = openDialogFileName_;
    return saveWithDialog(startPath(files::initialFolder(form_.FileName), files::suggestedFileName(form_)));
}

bool FileCommands::saveAs() {
    if (form_.text("Edit55").empty()) {
        showInformation(window_, text::kJobNameNeeded);
        return false;
    }
    const std::string folder = files::initialFolder(projectPath_.empty() ? openDialogFileName_ : projectPath_);
    return saveWithDialog(startPath(folder, files::suggestedFileName(form_)));
}

bool FileCommands::saveWithDialog(const QString& start) {
    const SaveAnswer answer = askWhereToSave(
        window_, {start, text::kProjectFilter, [this](const QString& chosen) {
                      return qt(files::savePaths(form_, chosen.toStdString()).mainPath);
                  }});
    return !answer.cancelled() && writeTo(answer.chosen.toStdString());
}

// Writes the project file and its dated backup as if `chosenPath` had been
// chosen in the save dialog.
bool FileCommands::writeTo(const std::string& chosenPath) {
    const std::string written = files::savePaths(form_, chosenPath).mainPath;
    try {
        files::saveProjectAs(form_, chosenPath);
    } catch (const std::exception& e) {
        showError(window_, QString(text::kCannotSave).arg(fileNameOf(written)) + "\n" + text::kCheckFolder, e);
        return false;
    }
    adopt(written);
    emit saved(qt(written));
    return true;
}

bool FileCommands::readSettings() {
    try {
        files::Button3Click(form_);
        settingsUnread_ = false;
        return true;
    } catch (const std::exception& e) {
        settingsUnread_ = true;
        if (e.what() != settingsErrorShown_) {  // read again after an open: said already
            settingsErrorShown_ = e.what();
            showError(window_, QString(text::kCannotReadSettings).arg(qt(files::settingsPath(form_))), e);
        }
        return false;
    }
}

bool FileCommands::saveSettings() {
    const QString path = QDir::toNativeSeparators(qt(files::settingsPath(form_)));
    if (settingsUnread_ && QMessageBox::warning(window_, window_->windowTitle(),
                                                QString(text::kSettingsNotRead) + "\n" + path,
                                                QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
        return false;
    try {
        files::Button79Click(form_);
    } catch (const std::exception& e) {
        showError(window_, QString(text::kCannotSaveSettings).arg(path) + "\n" + text::kCheckFolder, e);
        return false;
    }
    settingsUnread_ = false;
    showInformation(window_, QString(text::kSettingsSaved).arg(path));
    return true;
}

}  // namespace krb::window
