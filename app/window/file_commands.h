// The file commands of the window: Open, Save and Save As of the project file
// with their dialogs, the recent files, and 基本情報保存 and the reading of
// the settings file. It also knows which project file the job is and whether
// the job has changed since it was last saved or opened; that is the window's
// own record for the title and for closing, apart from the modified flag
// kidou, which keeps its meaning.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "files/file_stamp.h"
#include "files/project_lock.h"
#include "files/recovery_copy.h"
#include "files/saved_copy.h"
#include "inputs/form.h"

class QWidget;

namespace krb::window {

class RecoveryKeeper;

class FileCommands : public QObject {
    Q_OBJECT
public:
    // The recent files are kept in `windowSettingsFile` (beside krb.ini),
    // the recovery copies in recovery/ beside it.
    FileCommands(Form& form, QWidget* window, QString windowSettingsFile);
    ~FileCommands() override;

    // Each returns whether it did what was asked; a question answered
    // キャンセル, a cancelled dialog or a failure that it has shown return false.
    // A project file that cannot be read to its end is not opened: the job
    // stays as it was, and a message names the file and the line where
    // reading stopped.
    bool open();                            // N2Click
    bool openRecent(const QString& path);
    bool save();                            // N3Click: the open project file, else as chosen in the dialog
    bool saveAs();                          // always asks where
    bool saveSettings();                    // Button4Click
    // Button3Click; shows a read error once and goes on. A later saveSettings
    // asks before it replaces a file that was not read to its end.
    bool readSettings();
    // The command-line open: the project file, then the settings file again.
    // A project file that cannot be read to its end leaves the new job (新規).
    void openFromCommandLine(const std::string& path);

    // At start: offers the newest recovery copy left by a window that ended
    // without saving (復元, 破棄 after a confirmation, or later). True when
    // it was brought back: the job is then unsaved, with its project file.
    bool offerRecovery();
    // After every change of an input: the recovery copy follows.
    void jobChanged();
    // Opened read-only, because another held its lock: Save asks where.
    bool readOnly() const { return readOnly_; }

    // Before the job makes way for another or the window closes: when it has
    // unsaved changes, asks 保存, 保存しない or キャンセル. True when the job
    // may go (saved, or not to be saved).
    bool offerToSave();

    // The project file the job was last saved to or opened from; empty for a new job.
    const std::string& projectPath() const { return projectPath_; }
    // The project file's name, or 新規 for a job not saved yet; a job opened
    // read-only says so.
    QString jobName() const;
    // Whether the job differs from what was last saved or opened (or from the
    // start, for a new job).
    bool unsaved() const;
    // The job as it stands counts as saved.
    void markSaved();
    // Runs a change the program makes by itself (the fill-in of the basic
    // information screen, the export writing a date): a job that had no
    // unsaved changes has none after it either.
    void keepingSavedState(const std::function<void()>& change);

    QStringList recentFiles() const;
    // A folder remembered between runs under `key`.
    QString rememberedFolder(const QString& key) const;
    void rememberFolder(const QString& key, const QString& folder);

signals:
    // The project file, the unsaved state or the recent files changed.
    void stateChanged();
    void saved(const QString& path);

private:
    enum class Access { Cancel, Edit, ReadOnly };
    Access askAccess(const std::string& path);
    bool changedOnDiskAnswer(bool& saveElsewhere);
    bool restore(files::RecoveryCopy copy);

    bool settingsUnread_ = false;
    std::string settingsErrorShown_;  // a read error is shown once, not again after an open
    bool writeTo(const std::string& chosenPath);
    bool saveWithDialog(const std::string& folder);
    bool readProject(const std::string& path, const char* outcome);
    void adopt(const std::string& path, Access access = Access::Edit);
    void editRecentFiles(const std::function<void(QStringList&)>& edit);

    Form& form_;
    QWidget* window_;
    QString windowSettingsFile_;
    std::string projectPath_;
    files::SavedCopy saved_;
    files::ProjectLock lock_;
    files::FileStamp stamp_;  // the project file as last read or written
    bool readOnly_ = false;
    std::string settingsFolder_;
    std::unique_ptr<RecoveryKeeper> recovery_;
    // The open dialog's current file name: the file last chosen in it, or the
    // name it last suggested; Save without a project file starts from it.
    std::string openDialogFileName_;
};

}  // namespace krb::window
