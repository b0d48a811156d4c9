#include "app/window/file_commands.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <algorithm>

#include "app/window/messages.h"
#include "app/window/output_name.h"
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

// The name the save dialog proposes, short enough that the project file and
// the backup Save makes of it both fit.
std::string proposedProjectName(const Form& form) {
    const files::SavePaths added = files::savePaths(form, "");  // what Save adds to the name chosen
    return fittingName(files::suggestedFileName(form), std::max(added.mainPath.size(), added.backupPath.size()));
}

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

bool FileCommands::offerToSave() {
    if (!unsaved()) return true;
    QMessageBox box(QMessageBox::Warning, text::kWindowCaption, QString(text::kAskSaveChanges).arg(jobName()),
                    QMessageBox::NoButton, window_);
    box.setInformativeText(text::kUnsavedLost);
    QPushButton* saveButton = box.addButton(text::kSave, QMessageBox::AcceptRole);
    QPushButton* discard = box.addButton(text::kDontSave, QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton(text::kCancel, QMessageBox::RejectRole);
    box.setDefaultButton(saveButton);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == saveButton) return save();
    return box.clickedButton() == discard;
}

QString FileCommands::jobName() const { return projectPath_.empty() ? QString(text::kNewJob) : fileNameOf(projectPath_); }

bool FileCommands::open() {
    if (!offerToSave()) return false;
    const std::string suggested = files::suggestedFileName(form_);
    openDialogFileName_ = suggested;
    const QString chosen = QFileDialog::getOpenFileName(
        window_, QString(), startPath(files::initialFolder(form_.FileName), suggested), text::kProjectFilter);
    if (chosen.isEmpty()) return false;
    openDialogFileName_ = chosen.toStdString();
    return readProject(openDialogFileName_, text::kJobKept);
}

bool FileCommands::openRecent(const QString& path) {
    if (!QFileInfo(path).isFile()) {
        showInformation(window_, QString(text::kFileMissing).arg(QDir::toNativeSeparators(path)));
        editRecentFiles([&path](QStringList& recent) { recent.removeAll(path); });
        emit stateChanged();
        return false;
    }
    if (!offerToSave()) return false;
    return readProject(path.toStdString(), text::kJobKept);
}

// Only a file read to its end becomes the job; otherwise the job, its file
// name included, stays as it was, and `outcome` says so after the cause.
bool FileCommands::readProject(const std::string& path, const char* outcome) {
    const std::string before = form_.FileName;
    form_.FileName = path;
    try {
        files::Button2Click(form_);
    } catch (const files::FileError& e) {
        form_.FileName = before;
        showError(window_, QString(text::kCannotOpen).arg(QDir::toNativeSeparators(qt(path))) + "\n" +
                               readFailureText(e) + "\n" + outcome, e);
        return false;
    }
    adopt(QFileInfo(qt(path)).absoluteFilePath().toStdString());
    return true;
}

void FileCommands::openFromCommandLine(const std::string& path) {
    readProject(path, text::kNewJobInstead);
    readSettings();
    markSaved();  // the settings' values are the job's as it opens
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
    return saveWithDialog(files::initialFolder(form_.FileName));
}

bool FileCommands::saveAs() {
    if (form_.text("Edit55").empty()) {
        showInformation(window_, text::kJobNameNeeded);
        return false;
    }
    return saveWithDialog(files::initialFolder(projectPath_.empty() ? openDialogFileName_ : projectPath_));
}

bool FileCommands::saveWithDialog(const std::string& folder) {
    const SaveAnswer answer = askWhereToSave(
        window_, {startPath(folder, proposedProjectName(form_)), text::kProjectFilter, [this](const QString& chosen) {
                      return qt(files::savePaths(form_, chosen.toStdString()).mainPath);
                  }});
    return !answer.cancelled() && writeTo(answer.chosen.toStdString());
}

// Writes the project file and its dated backup as if `chosenPath` had been
// chosen in the save dialog: both or neither, so that the job counts as
// saved exactly when it is.
bool FileCommands::writeTo(const std::string& chosenPath) {
    const files::SavePaths paths = files::savePaths(form_, chosenPath);
    try {
        files::saveProjectAs(form_, chosenPath);
    } catch (const std::exception& e) {
        const auto* file = dynamic_cast<const files::FileError*>(&e);
        const std::string& failed = file && !file->path().empty() ? file->path() : paths.mainPath;
        showError(window_, QString(text::kCannotSave).arg(fileNameOf(failed)) + "\n" + writeFailureText(e), e);
        return false;
    }
    adopt(paths.mainPath);
    emit saved(qt(paths.mainPath));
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
            showError(window_,
                      QString(text::kCannotReadSettings).arg(QDir::toNativeSeparators(qt(files::settingsPath(form_)))) +
                          "\n" + readFailureText(e) + "\n" + text::kGoingOnWithWhatWasRead,
                      e);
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
        showError(window_, QString(text::kCannotSaveSettings).arg(path) + "\n" + writeFailureText(e), e);
        return false;
    }
    settingsUnread_ = false;
    showInformation(window_, QString(text::kSettingsSaved).arg(path));
    return true;
}

}  // namespace krb::window
