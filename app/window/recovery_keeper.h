// Keeps the recovery copy of the window's job (files/recovery_copy.h): a
// while after a change that leaves the job unsaved, the job is taken as it
// stands and written to the copy on a thread of its own, so typing never
// waits for the disk; a job saved again, or given up with 保存しない, has
// its copy removed.
#pragma once

#include <QObject>
#include <QTimer>
#include <functional>
#include <future>
#include <string>

#include "inputs/form.h"

namespace krb::window {

class RecoveryKeeper : public QObject {
    Q_OBJECT
public:
    // `unsaved` and `projectPath` say what the job is at the time of writing.
    RecoveryKeeper(Form& form, std::string copyPath, int delayMs, std::function<bool()> unsaved,
                   std::function<std::string()> projectPath, QObject* parent);
    ~RecoveryKeeper() override;  // waits for a copy being written

    const std::string& copyPath() const { return copyPath_; }
    // After any change of the job or of its saved state: the copy is
    // written (or, for a job that is saved again, removed) a delay later.
    void changed();
    // Writes the copy now, in the background.
    void writeNow();
    // Removes the copy (the job saved, or not to be kept).
    void discard();

private:
    void waitForWrite();

    Form& form_;
    std::string copyPath_;
    std::function<bool()> unsaved_;
    std::function<std::string()> projectPath_;
    QTimer timer_;
    std::future<void> writing_;
};

}  // namespace krb::window
