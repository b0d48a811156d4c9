#include "app/window/run_window.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFont>
#include <filesystem>

#include "app/window/main_window.h"
#include "app/window/window_probe.h"
#include "app/window/window_style.h"

namespace krb {

int runWindow(int argc, char** argv, const WindowOptions& options) {
    QApplication app(argc, argv);
    QApplication::setFont(window::style::windowFont());

    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    const std::string executablePath = ec ? QCoreApplication::applicationFilePath().toStdString() : exe.string();
    std::string settingsFolder = options.settingsDir;
    if (!settingsFolder.empty() && settingsFolder.back() != '/') settingsFolder += '/';

    const QDate today = QDate::currentDate();
    window::Tkoujikeikaku koujikeikaku(executablePath, settingsFolder, {today.year(), today.month(), today.day()});
    koujikeikaku.openAtFirstShow(options.projectFile);
    window::installProbes(koujikeikaku);
    koujikeikaku.show();
    return app.exec();
}

}  // namespace krb
