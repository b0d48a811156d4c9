/*
 * Hooks two optional measurements onto a window before it is shown. One is an event filter that
 * reports the first paint; the other waits for the window's first showing, then walks a fixed list
 * of shots. For each shot the window is put into a state, the event loop runs briefly so that
 * layout and paint catch up, and the result is cut from a grab of the screen. The shots share one
 * window and form, so what one sets is still there for the next. Either measurement ends by
 * quitting the application.
 */
#include "app/window/probe/window_probe.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

#include "app/window/file_commands.h"
#include "app/window/main_window.h"
#include "app/window/preview_pane.h"

namespace krb::window {
namespace {

// Prints the time of the first paint and quits.
class FirstPaint : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // The filter runs before the window handles the event, so the time is that of the paint's
        // arrival, not its end. The flag keeps later paints from printing again.
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            const auto now = std::chrono::system_clock::now().time_since_epoch();
            std::printf("%lld\n", static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
            std::fflush(stdout);
            // Quitting from a zero timer lets this event finish first; returning false below
            // passes it on to the window.
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return false;
    }

private:
    bool seen_ = false;
};

struct Shot {
    const char* file;
    std::function<void(Tkoujikeikaku&)> prepare;
    bool wholeScreen = false;  // else the window alone
};

// What the screen shows of the window, in the screen's own pixels.
QPixmap screenPicture(Tkoujikeikaku& window) {
    QScreen* screen = window.screen();
    const QPixmap whole = screen->grabWindow(0);
    const qreal ratio = whole.devicePixelRatio();
    // Clipped to the screen, then made relative to its corner, because the grab starts at 0,0.
    // With a screen at 1920,0 and a frame at 2020,50, the corner becomes 100,50; at ratio 2 the
    // copy starts at pixel 200,100.
    const QRect frame = window.frameGeometry().intersected(screen->geometry()).translated(-screen->geometry().topLeft());
    return whole.copy(QRect(frame.topLeft() * ratio, frame.size() * ratio));
}

// The preview at the first page of the sheet whose name holds `sheet`, once laid out.
void showPreviewPage(Tkoujikeikaku& window, const char* sheet) {
    window.showPreview();
    // Sleeps between events until the preview is current, as the page list is read right after. If
    // no sheet name matches, the page shown stays as it is.
    PreviewPane* preview = window.preview();
    while (!preview->current()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const auto& pages = preview->laidOut()->printed.pages;
    for (std::size_t i = 0; i < pages.size(); ++i)
        if (QString::fromStdString(pages[i].sheet).contains(QString::fromUtf8(sheet))) return preview->showPage(int(i));
}

void takeScreenshots(Tkoujikeikaku& window, const QString& folder) {
    QDir().mkpath(folder);
    // One fixed document date, so that the pictures change only when the window does.
    for (const auto& [field, value] : {std::pair{"Edit90", "2024"}, {"Edit91", "7"}, {"Edit92", "15"}})
        window.form().setText(field, value);
    // Only a warning: the pictures are still taken, cut at the screen's edge.
    if (!window.screen()->availableGeometry().contains(window.frameGeometry()))
        std::fprintf(stderr, "kanrobe: the window is larger than the screen\n");
    const std::vector<Shot> shots{
        {"screen.png", [](Tkoujikeikaku& w) { w.showScreen(Screen::JobInfo); }, true},  // the window where it stands
        {"1-job-information.png", [](Tkoujikeikaku& w) { w.showScreen(Screen::JobInfo); }},
        {"2-basic-information.png", [](Tkoujikeikaku& w) { w.showScreen(Screen::BasicInfo); }},
        {"3-equipment-outline-1.png", [](Tkoujikeikaku& w) { w.showScreen(Screen::Outline1); }},
        {"4-equipment-outline-2.png", [](Tkoujikeikaku& w) { w.showScreen(Screen::Outline2); }},
        {"5-other-equipment-1.png",
         [](Tkoujikeikaku& w) {
             // Stays checked for the next shot too, which only changes the screen; the colour
             // chart shot switches back.
             w.form().setChecked("RadioButton2", true);
             w.showScreen(Screen::Outline1);
         }},
        {"6-other-equipment-2.png", [](Tkoujikeikaku& w) { w.showScreen(Screen::Outline2); }},
        {"7-colour-chart.png",
         [](Tkoujikeikaku& w) {
             w.form().setChecked("RadioButton1", true);
             w.showScreen(Screen::JobInfo);
             w.form().Button132Click();
         }},
        {"8-preview-cover.png", [](Tkoujikeikaku& w) { showPreviewPage(w, "表紙"); }},
        {"9-preview-contents.png", [](Tkoujikeikaku& w) { showPreviewPage(w, "目 次"); }},
        {"10-preview-table.png", [](Tkoujikeikaku& w) { showPreviewPage(w, "主要資材"); }},
        {"11-preview-schedule.png", [](Tkoujikeikaku& w) { showPreviewPage(w, "全体工程表"); }},
    };
    for (const Shot& shot : shots) {
        shot.prepare(window);
        QEventLoop settle;  // layouts that follow the change, and their paint
        // The nested loop keeps handling events for 200 ms before the grab.
        QTimer::singleShot(200, &settle, &QEventLoop::quit);
        settle.exec();
        (shot.wholeScreen ? window.screen()->grabWindow(0) : screenPicture(window)).save(QDir(folder).filePath(shot.file));
    }
}

}  // namespace

void installProbes(Tkoujikeikaku& window) {
    // Unset or non-numeric values read as 0 and install nothing. The window owns the filter.
    if (qEnvironmentVariableIntValue("KANROBE_FIRST_PAINT") == 1)
        window.installEventFilter(new FirstPaint(&window));
    const QString folder = qEnvironmentVariable("KANROBE_SCREENSHOT_DIR");
    if (!folder.isEmpty())
        QObject::connect(&window, &Tkoujikeikaku::firstShown, &window, [&window, folder] {
            QTimer::singleShot(500, &window, [&window, folder] {
                takeScreenshots(window, folder);
                window.files().markSaved();  // the pictures changed the job; nothing to ask about
                QCoreApplication::quit();
            });
        });
}

}  // namespace krb::window
