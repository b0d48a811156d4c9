#include "app/window/file_commands.h"

#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <algorithm>
#include <array>

#include "app/window/messages.h"
#include "app/window/output_name.h"
#include "app/window/qt_text.h"
#include "app/window/recovery_keeper.h"
#include "app/window/save_dialog.h"
#include "app/window/window_texts.h"
#include "files/file_error.h"
#include "files/project_file.h"
#include "files/settings_file.h"

namespace krb::window {
namespace {

struct Answer {
    const char* text;
    QMessageBox::ButtonRole role;
};

// A warning that offers two answers and キャンセル (Esc too); `preferred` is
// the default. Returns the index of the answer given, -1 when cancelled.
int askOfTwo(QWidget* parent, const QString& question, const QString& detail, const std::array<Answer, 2>& answers,
             int preferred) {
    QMessageBox box(QMessageBox::Warning, text::kWindowCaption, question, QMessageBox::NoButton, parent);
    box.setInformativeText(detail);
    std::array<QPushButton*, 2> buttons{};
    for (std::size_t i = 0; i < answers.size(); ++i) buttons[i] = box.addButton(answers[i].text, answers[i].role);
    box.setEscapeButton(box.addButton(text::kCancel, QMessageBox::RejectRole));
    box.setDefaultButton(buttons[std::size_t(preferred)]);
    box.exec();
    const auto given = std::find(buttons.begin(), buttons.end(), box.clickedButton());
    return given == buttons.end() ? -1 : int(given - buttons.begin());
}

constexpr int kRecentCount = 8;
const QString kRecentKey = "recentFiles";
// How long after a change the recovery copy is written, at most.
const QString kRecoverySecondsKey = "recoverySeconds";
constexpr int kRecoverySeconds = 15, kLongestRecoverySeconds = 30;

// Tells this process's jobs apart in the names of their recovery copies.
int nextSerial() {
    static int serial = 0;
    return ++serial;
}

QString shownPath(const std::string& path) { return QDir::toNativeSeparators(qt(path)); }

QString localTime(std::int64_t secondsSince1970) {
    return QDateTime::fromSecsSinceEpoch(secondsSince1970).toString("yyyy/MM/dd HH:mm");
}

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
    : form_(form), window_(window), windowSettingsFile_(std::move(windowSettingsFile)), saved_(form),
      settingsFolder_((QFileInfo(windowSettingsFile_).absolutePath() + "/").toStdString()) {
    const int seconds = QSettings(windowSettingsFile_, QSettings::IniFormat).value(kRecoverySecondsKey, kRecoverySeconds).toInt();
    recovery_ = std::make_unique<RecoveryKeeper>(
        form_, files::recoveryCopyPath(settingsFolder_, nextSerial()),
        std::clamp(seconds, 1, kLongestRecoverySeconds) * 1000, [this] { return unsaved(); },
        [this] { return projectPath_; }, this);
    connect(this, &FileCommands::stateChanged, recovery_.get(), &RecoveryKeeper::changed);
}

FileCommands::~FileCommands() = default;

void FileCommands::jobChanged() { recovery_->changed(); }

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
    switch (askOfTwo(window_, QString(text::kAskSaveChanges).arg(jobName()), text::kUnsavedLost,
                     {{{text::kSave, QMessageBox::AcceptRole}, {text::kDontSave, QMessageBox::DestructiveRole}}}, 0)) {
    case 0: return save();
    case 1: recovery_->discard(); return true;
    default: return false;
    }
}

QString FileCommands::jobName() const {
    const QString name = projectPath_.empty() ? QString(text::kNewJob) : fileNameOf(projectPath_);
    return readOnly_ ? QString("%1 (%2)").arg(name, text::kReadOnly) : name;
}

// Who holds the file's lock, for the user: "山田 さん (PC-01) が 2026/12/18 09:00 から".
FileCommands::Access FileCommands::askAccess(const std::string& path) {
    const std::optional<files::LockHolder> holder = files::lockHolder(path);
    if (!holder || files::heldByThisProcess(*holder)) return Access::Edit;
    const bool stale = files::staleLock(*holder, path);
    QMessageBox box(QMessageBox::Warning, text::kWindowCaption,
                    holder->user.empty() ? QString(text::kLockedByUnknown).arg(shownPath(path), shownPath(files::lockPath(path)))
                                         : QString(text::kLockedBy).arg(shownPath(path), qt(holder->user),
                                                                        qt(holder->machine), localTime(holder->since)),
                    QMessageBox::NoButton, window_);
    box.setInformativeText(stale ? QString(text::kLockLeftBehind) + "\n" + text::kOpenReadOnlyHint
                                 : QString(text::kOpenReadOnlyHint));
    QPushButton* readOnly = box.addButton(text::kOpenReadOnly, QMessageBox::AcceptRole);
    QPushButton* breakIt = stale ? box.addButton(text::kBreakLock, QMessageBox::DestructiveRole) : nullptr;
    QPushButton* cancel = box.addButton(text::kCancel, QMessageBox::RejectRole);
    box.setDefaultButton(readOnly);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == readOnly) return Access::ReadOnly;
    if (!breakIt || box.clickedButton() != breakIt) return Access::Cancel;
    if (!askYesNo(window_, QString(text::kAskBreakLock).arg(shownPath(path)))) return Access::Cancel;
    try {
        files::breakLock(path);
    } catch (const std::system_error& e) {
        showError(window_, QString(text::kCannotBreakLock).arg(shownPath(path)), e);
        return Access::Cancel;
    }
    return Access::Edit;
}

bool FileCommands::offerRecovery() {
    for (files::RecoveryCopy copy : files::leftOverCopies(settingsFolder_)) {
        // Taken first, so that a window starting at the same time does not offer it too.
        if (!files::claimCopy(copy, files::recoveryCopyPath(settingsFolder_, nextSerial()))) continue;
        QMessageBox box(QMessageBox::Question, text::kWindowCaption, text::kRecoveryOffer, QMessageBox::NoButton,
                        window_);
        box.setInformativeText(QString(text::kRecoveryDetails)
                                   .arg(copy.jobName.empty() ? QString(text::kNoJobName) : qt(copy.jobName),
                                        copy.projectPath.empty() ? QString(text::kNeverSaved) : shownPath(copy.projectPath),
                                        localTime(copy.time)));
        QPushButton* restoreButton = box.addButton(text::kRestore, QMessageBox::AcceptRole);
        QPushButton* discard = box.addButton(text::kDiscard, QMessageBox::DestructiveRole);
        QPushButton* later = box.addButton(text::kLater, QMessageBox::RejectRole);
        box.setDefaultButton(restoreButton);
        box.setEscapeButton(later);
        box.exec();
        if (box.clickedButton() == restoreButton) return restore(std::move(copy));
        if (box.clickedButton() != discard) return false;  // kept for the next start
        if (askYesNo(window_, text::kAskDiscardCopy)) files::removeRecoveryCopy(copy.path);
    }
    return false;
}

// The job of the copy as an unsaved change of its project file (of a new
// job when it had none): Save writes to the file it came from.
bool FileCommands::restore(files::RecoveryCopy copy) {
    Form recovered = form_;
    recovered.setObserver({});
    try {
        files::readRecoveryCopy(copy, recovered);
    } catch (const files::FileError& e) {
        showError(window_, QString(text::kCannotRestore).arg(shownPath(copy.path)) + "\n" + readFailureText(e), e);
        return false;
    }
    // What the file holds now counts as saved, so that the copy's values are the unsaved changes.
    if (!copy.projectPath.empty()) {
        if (QFileInfo(qt(copy.projectPath)).isFile()) readProject(copy.projectPath, text::kJobKept);
        if (projectPath_.empty()) projectPath_ = copy.projectPath;  // gone or not read: Save makes it again
    }
    files::readRecoveryCopy(copy, form_);
    files::claimCopy(copy, recovery_->copyPath());  // this job's copy from now on
    emit stateChanged();
    return true;
}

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
    const Access access = askAccess(path);
    if (access == Access::Cancel) return false;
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
    adopt(QFileInfo(qt(path)).absoluteFilePath().toStdString(), access);
    return true;
}

void FileCommands::openFromCommandLine(const std::string& path) {
    readProject(path, text::kNewJobInstead);
    readSettings();
    markSaved();  // the settings' values are the job's as it opens
}

// The job is now this project file, as it stands: locked for editing (when
// the folder takes a lock) or read-only.
void FileCommands::adopt(const std::string& path, Access access) {
    readOnly_ = access == Access::ReadOnly;
    if (readOnly_) {
        lock_.release();
    } else {
        try {
            if (lock_.projectPath() == path) lock_.renew();
            else if (!lock_.take(path)) readOnly_ = true;  // taken by another just now
        } catch (const std::system_error&) {
            lock_.release();  // a folder that takes no lock: the job is edited all the same
        }
    }
    stamp_ = files::stampOf(path);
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
    if (readOnly_) return saveAs();
    // The open project file, unless Save would write another file for its name (one not ending in kpl).
    if (!projectPath_.empty() && files::savePaths(form_, projectPath_).mainPath == projectPath_) {
        bool saveElsewhere = false;
        if (!changedOnDiskAnswer(saveElsewhere)) return false;
        return saveElsewhere ? saveAs() : writeTo(projectPath_);
    }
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

// Whether Save may go on when the file changed on the disk since the job
// last read or wrote it: 上書き, or 別名で保存 (saveElsewhere), or not at all.
bool FileCommands::changedOnDiskAnswer(bool& saveElsewhere) {
    const files::FileStamp now = files::stampOf(projectPath_);
    if (!now.exists || now == stamp_) return true;  // unchanged, or gone: written anew
    const int answer = askOfTwo(window_, QString(text::kChangedOnDisk).arg(shownPath(projectPath_)),
                                text::kChangedOnDiskHint,
                                {{{text::kOverwrite, QMessageBox::DestructiveRole},
                                  {text::kSaveElsewhere, QMessageBox::AcceptRole}}}, 1);
    saveElsewhere = answer == 1;
    return answer >= 0;
}

// Writes the project file and its dated backup as if `chosenPath` had been
// chosen in the save dialog: both or neither, so that the job counts as
// saved exactly when it is.
bool FileCommands::writeTo(const std::string& chosenPath) {
    const files::SavePaths paths = files::savePaths(form_, chosenPath);
    // Another window's job is not written over: its holder would lose the changes.
    if (const auto holder = files::lockHolder(paths.mainPath); holder && !files::heldByThisProcess(*holder)) {
        showInformation(window_, QString(text::kSaveOverLocked)
                                     .arg(shownPath(paths.mainPath), qt(holder->user), qt(holder->machine)));
        return false;
    }
    try {
        files::saveProjectAs(form_, chosenPath);
    } catch (const std::exception& e) {
        const auto* file = dynamic_cast<const files::FileError*>(&e);
        const std::string& failed = file && !file->path().empty() ? file->path() : paths.mainPath;
        showError(window_, QString(text::kCannotSave).arg(fileNameOf(failed)) + "\n" + writeFailureText(e), e);
        return false;
    }
    adopt(paths.mainPath);
    recovery_->discard();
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
