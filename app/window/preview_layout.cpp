#include "app/window/preview_layout.h"

#include <QThread>

#include "app/window/window_texts.h"
#include "export/export_run.h"
#include "print/pdf_export.h"
#include "workbook/application.h"

namespace krb::window {
namespace {

// How long the typing pauses before the layout starts: short enough that
// the preview follows within a second of the last key.
constexpr int kPauseMs = 250;

}  // namespace

LaidOutJob layOutJob(Form job) {
    job.setObserver({});
    LaidOutJob laidOut;
    ExportedWorkbook run = krb::Button128Click(job, workbook::embeddedApplication());
    if (!run.workbook) {
        laidOut.refused = std::move(run.failure);
        return laidOut;
    }
    try {
        laidOut.printed = print::layOutPages(*run.workbook);
    } catch (const print::PdfError&) {
        laidOut.error = text::kFontMissing;
    }
    return laidOut;
}

PreviewLayout::PreviewLayout(const Form& form, QObject* parent) : QObject(parent), form_(form) {
    pause_.setSingleShot(true);
    pause_.setInterval(kPauseMs);
    connect(&pause_, &QTimer::timeout, this, &PreviewLayout::start);
}

PreviewLayout::~PreviewLayout() {
    if (running_) running_->wait();  // it reports to this object
}

void PreviewLayout::jobChanged() {
    if (running_) changedSince_ = true;
    pause_.start();
    emit outOfDate();
}

void PreviewLayout::layOutSoon() {
    if (running_) changedSince_ = true;
    else start();
}

void PreviewLayout::start() {
    pause_.stop();
    if (running_) {
        changedSince_ = true;
        return;
    }
    changedSince_ = false;
    running_ = QThread::create([this, job = form_] {
        auto laidOut = std::make_shared<const LaidOutJob>(layOutJob(job));
        QMetaObject::invokeMethod(this, [this, laidOut] { finished(laidOut); }, Qt::QueuedConnection);
    });
    connect(running_, &QThread::finished, running_, &QObject::deleteLater);
    running_->start(QThread::LowPriority);
}

void PreviewLayout::finished(std::shared_ptr<const LaidOutJob> job) {
    running_->wait();
    running_ = nullptr;
    if (!changedSince_) return emit laidOut(std::move(job));
    if (!pause_.isActive()) start();  // a change came while it ran; the pause, if on, starts it
}

}  // namespace krb::window
