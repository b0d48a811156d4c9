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

constexpr std::string_view kProjectNotRead =
    "プロジェクトファイルを最後まで読めませんでした。読めた行までの内容は入力に残っています。";
constexpr std::string_view kSettingsNotRead =
    "基本情報ファイルは読み込みに失敗しています。保存すると、読めなかった内容は失われます。上書きしてよろしいですか？";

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
    readProjectFile();
}

void FileCommands::readProjectFile() {
    try {
        files::Button2Click(form_);
    } catch (const files::FileError& e) {
        QMessageBox::warning(window_, window_->windowTitle(), qt(kProjectNotRead) + "\n\n" + qt(e.what()));
    }
}

void FileCommands::readSettings() {
    try {
        files::Button3Click(form_);
        settingsUnread_ = false;
    } catch (const files::FileError& e) {
        settingsUnread_ = true;
        if (e.what() == settingsErrorShown_) return;  // read again after an open: said already
        settingsErrorShown_ = e.what();
        QMessageBox::critical(window_, window_->windowTitle(), qt(e.what()));
    }
}

void FileCommands::saveSettings() {
    if (settingsUnread_ &&
        QMessageBox::warning(window_, window_->windowTitle(),
                             qt(kSettingsNotRead) + "\n" + qt(files::settingsPath(form_)),
                             QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
        return;
    files::Button79Click(form_);
    settingsUnread_ = false;
}

}  // namespace krb::window
