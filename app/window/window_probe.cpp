/*
 * Turns two environment variables into actions on the window: installProbes() reads them once and
 * hooks into the window's events or its firstShown signal. With neither set it changes nothing.
 * Both actions end the program through the event loop.
 */
#include "app/window/window_probe.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

#include "app/window/main_window.h"

namespace krb::window {
namespace {

// Prints the time of the first paint and quits.
class FirstPaint : public QObject {
public:
    using QObject::QObject;

protected:
    // Runs before the window handles the event, so the time is that of the start of painting.
    // Returning false lets the painting go on.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            const auto now = std::chrono::system_clock::now().time_since_epoch();
            std::printf("%lld\n", static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
            std::fflush(stdout);
            // Quits from the event loop, after the current paint event has been dealt with.
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return false;
    }

private:
    bool seen_ = false;
};

struct Shot {
    const char* file;
    std::function<void(Form&)> prepare;
};

void takeScreenshots(Tkoujikeikaku& window, const QString& folder) {
    QDir().mkpath(folder);
    // The order matters: the mode chosen for the fifth picture still holds for the sixth, and the
    // seventh sets it back.
    const std::vector<Shot> shots{
        {"1-job-information.png", [](Form& f) { f.Button1Click(); }},
        {"2-basic-information.png", [](Form& f) { f.Button133Click(); }},
        {"3-equipment-outline-1.png", [](Form& f) { f.Button129Click(); }},
        {"4-equipment-outline-2.png", [](Form& f) { f.Button131Click(); }},
        {"5-other-equipment-1.png", [](Form& f) { f.setChecked("RadioButton2", true); f.Button129Click(); }},
        {"6-other-equipment-2.png", [](Form& f) { f.Button131Click(); }},
        {"7-colour-chart.png", [](Form& f) { f.setChecked("RadioButton1", true); f.Button1Click(); f.Button132Click(); }},
    };
    for (const Shot& shot : shots) {
        shot.prepare(window.form());
        // Lets pending layout and repaint events run, so the picture shows the screen just chosen.
        QApplication::processEvents();
        window.grab().save(QDir(folder).filePath(shot.file));
    }
}

}  // namespace

void installProbes(Tkoujikeikaku& window) {
    // The window is the filter's parent and deletes it.
    if (qEnvironmentVariableIntValue("KANROBE_FIRST_PAINT") == 1)
        window.installEventFilter(new FirstPaint(&window));
    const QString folder = qEnvironmentVariable("KANROBE_SCREENSHOT_DIR");
    if (!folder.isEmpty())
        QObject::connect(&window, &Tkoujikeikaku::firstShown, &window, [&window, folder] {
            // Leaves the window 200 ms to settle; with the window as context, the call is dropped
            // if it is destroyed first.
            QTimer::singleShot(200, &window, [&window, folder] {
                takeScreenshots(window, folder);
                QCoreApplication::quit();
            });
        });
}

}  // namespace krb::window
