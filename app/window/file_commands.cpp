#include "app/window/file_commands.h"

#include <QFileDialog>
#include <QMessageBox>

#include "files/project_file.h"
#include "files/settings_file.h"

namespace krb::window {
namespace {

QString qt(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

// "kpl|*.kpl" as the dialogs want it: "kpl (*.kpl)".
QString dialogFilter() {
    const QString filter = qt(files::kProjectFilter);
    const auto bar = filter.indexOf('|');
    return bar < 0 ? filter : filter.left(bar) + " (" + filter.mid(bar + 1) + ")";
}

QString startPath(const std::string& folder, const std::string& fileName) { return qt(folder + fileName); }

}  // namespace

void FileCommands::save() {
    if (form_.text("Edit55").empty()) return;
    form_.FileName = openDialogFileName_;
    const QString chosen = QFileDialog::getSaveFileName(
        window_, QString(), startPath(files::initialFolder(form_.FileName), files::suggestedFileName(form_)),
        dialogFilter(), nullptr, QFileDialog::DontConfirmOverwrite);
    if (chosen.isEmpty()) return;
    files::saveProjectAs(form_, chosen.toStdString());
}

void FileCommands::open() {
    if (form_.kidou == 1 &&
        QMessageBox::warning(window_, window_->windowTitle(), qt(files::kOpenConfirmation),
                             QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
        return;
    const std::string suggested = files::suggestedFileName(form_);
    openDialogFileName_ = suggested;
    const QString chosen = QFileDialog::getOpenFileName(
        window_, QString(), startPath(files::initialFolder(form_.FileName), suggested), dialogFilter());
    if (chosen.isEmpty()) return;
    openDialogFileName_ = chosen.toStdString();
    form_.FileName = openDialogFileName_;
    files::Button2Click(form_);
}

void FileCommands::saveSettings() { files::Button79Click(form_); }

}  // namespace krb::window
