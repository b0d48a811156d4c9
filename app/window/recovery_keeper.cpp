#include "app/window/recovery_keeper.h"

#include "files/project_file.h"
#include "files/recovery_copy.h"

namespace krb::window {

RecoveryKeeper::RecoveryKeeper(Form& form, std::string copyPath, int delayMs, std::function<bool()> unsaved,
                               std::function<std::string()> projectPath, QObject* parent)
    : QObject(parent), form_(form), copyPath_(std::move(copyPath)), unsaved_(std::move(unsaved)),
      projectPath_(std::move(projectPath)) {
    // Not restarted by further changes: the copy is at most one delay behind.
    timer_.setSingleShot(true);
    timer_.setInterval(delayMs);
    connect(&timer_, &QTimer::timeout, this, &RecoveryKeeper::writeNow);
}

RecoveryKeeper::~RecoveryKeeper() { waitForWrite(); }

void RecoveryKeeper::changed() {
    if (!timer_.isActive()) timer_.start();
}

void RecoveryKeeper::writeNow() {
    timer_.stop();
    if (!unsaved_()) return discard();  // changed back to what was saved
    waitForWrite();
    // Taken here, written there: the job may change meanwhile.
    std::string bytes = files::recoveryBytes(files::projectLines(form_), projectPath_());
    writing_ = std::async(std::launch::async, [path = copyPath_, bytes = std::move(bytes)] {
        try {
            files::writeRecoveryCopy(path, bytes);
        } catch (const std::exception&) {
            // The next change tries again; the job itself is untouched.
        }
    });
}

void RecoveryKeeper::discard() {
    timer_.stop();
    waitForWrite();
    files::removeRecoveryCopy(copyPath_);
}

void RecoveryKeeper::waitForWrite() {
    if (writing_.valid()) writing_.wait();
}

}  // namespace krb::window
