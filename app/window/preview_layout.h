// The job laid out into its printed pages for the preview, off the window's
// thread: a change of an input starts a new layout once the typing pauses,
// so that a key never waits for one. Only one layout runs at a time; a
// change during it lays out again when it ends.
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <memory>
#include <optional>

#include "export/failure_cause.h"
#include "inputs/form.h"
#include "print/printed_pages.h"

class QThread;

namespace krb::window {

// The job as the export would make it: its pages, or the input the export
// refused, or why the pages could not be drawn.
struct LaidOutJob {
    print::PrintedPages printed;
    std::optional<FailureCause> refused;
    QString error;  // a font missing, in Japanese
};

// Runs the export on `job` (a copy, its observer cleared) and lays it out;
// on any thread, whose fonts measure it.
LaidOutJob layOutJob(Form job);

class PreviewLayout : public QObject {
    Q_OBJECT
public:
    PreviewLayout(const Form& form, QObject* parent);
    ~PreviewLayout() override;

    // The job changed: what was laid out is out of date; a layout follows
    // once the typing pauses.
    void jobChanged();
    // Lays out now (or once the running layout ends).
    void layOutSoon();
    bool running() const { return running_ != nullptr; }

signals:
    // What was laid out no longer shows the job.
    void outOfDate();
    // The job as it stood when the layout began, with no change since.
    void laidOut(std::shared_ptr<const krb::window::LaidOutJob> job);

private:
    void start();
    void finished(std::shared_ptr<const LaidOutJob> job);

    const Form& form_;
    QTimer pause_;
    QThread* running_ = nullptr;
    bool changedSince_ = false;  // while a layout runs
};

}  // namespace krb::window
