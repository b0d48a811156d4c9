#include "app/window/run_window.h"

#include <QApplication>
#include <QDate>
#include <QIcon>
#include <optional>
#include <stop_token>

#include "app/window/display_failure.h"
#include "app/window/main_window.h"
#include "app/window/messages.h"
#include "app/window/window_style.h"
#include "platform/interrupt_stop.h"

namespace krb {

int runWindow(int argc, char** argv, const WindowOptions& options) {
    std::optional<window::DisplayFailure> displayFailure(std::in_place);
    QApplication app(argc, argv);
    displayFailure.reset();
    // The desktop matches the window with its menu entry by this name, and
    // takes the icon the package installs.
    QGuiApplication::setDesktopFileName(KANROBE_APP_ID);
    QApplication::setWindowIcon(QIcon::fromTheme(KANROBE_APP_ID));
    window::useJapanese(app);
    QApplication::setFont(window::style::windowFont());

    // An end asked by the system (SIGTERM at logout, SIGHUP, Ctrl-C in the
    // terminal) ends the program as closing it does, without the questions:
    // the job's lock is given back, and an unsaved job's recovery copy stays
    // for the next start. Then the signal has its usual effect.
    platform::InterruptStop interrupt;
    int status = 0;
    {
        std::stop_callback quitOnInterrupt(interrupt.token(), [] {
            QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        });
        const QDate today = QDate::currentDate();
        window::Tkoujikeikaku koujikeikaku(options.executablePath, options.settingsFolder,
                                           {today.year(), today.month(), today.day()});
        koujikeikaku.openAtFirstShow(options.projectFile);
        koujikeikaku.setGuide(QString::fromStdString(options.guide));
        if (options.beforeShow) options.beforeShow(koujikeikaku);
        koujikeikaku.show();
        status = app.exec();
    }
    interrupt.passOn();
    return status;
}

}  // namespace krb
