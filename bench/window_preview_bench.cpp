// The preview's first showing: from the click on プレビュー to the first page
// of the sample job painted in it, against the time the window took to show
// its first screen (from its creation to its first paint) in the same run.
// Each run is a process of its own (the preview is built at its first
// showing, the job laid out then), on Qt's offscreen platform; the figures
// are medians, the ratio the median of the runs' ratios.
// Then the time from a key typed into the job name, with a click on プレビュー
// straight after, to the page painted with the new name.
//   usage: window_preview_bench [RUNS]
//          window_preview_bench --once    (one run: "FIRST_SCREEN_MS PREVIEW_MS FOLLOWED_MS")
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/window/file_commands.h"
#include "app/window/main_window.h"
#include "app/window/preview_pane.h"
#include "wait_for_paint.h"

namespace {

double msSince(const QElapsedTimer& clock) { return double(clock.nsecsElapsed()) / 1e6; }

int once(int argc, char** argv) {
    QApplication app(argc, argv);
    QTemporaryDir settings;
    QElapsedTimer clock;
    clock.start();
    krb::window::Tkoujikeikaku window("/usr/bin/kanrobe", settings.path().toStdString() + "/", krb::Date{2024, 7, 15});
    window.show();
    waitForPaint(&window);
    const double firstScreenMs = msSince(clock);
    const QString job = settings.filePath("sample.kpl");  // opening a job locks it: a copy of the sample
    if (!QFile::copy(QString(KANROBE_SOURCE_DIR) + "/examples/sample.kpl", job) || !window.files().openRecent(job))
        return 1;
    waitForPaint(&window);

    auto* button = window.findChild<QPushButton*>("PreviewButton");
    clock.restart();
    button->click();
    krb::window::PreviewPane* preview = window.preview();
    while (!preview->current()) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    waitForPaint(preview->findChild<QWidget*>("PreviewPage"));
    const double previewMs = msSince(clock);

    // A key typed into the job name, then straight back to the preview.
    window.showScreen(krb::Screen::JobInfo);
    auto* name = window.findChild<QLineEdit*>("Edit55");
    waitForPaint(name);
    name->setFocus();
    name->end(false);
    clock.restart();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, "X");
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_X, Qt::NoModifier, "X");
    QApplication::sendEvent(name, &press);
    QApplication::sendEvent(name, &release);
    button->click();
    while (!preview->current()) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    waitForPaint(preview->findChild<QWidget*>("PreviewPage"));
    const double followedMs = msSince(clock);
    std::string cover;
    for (const krb::pages::TextRun& run : preview->laidOut()->printed.pages.at(0).texts) cover += run.text;
    if (cover.find(window.form().text("Edit55")) == std::string::npos) return 1;  // not the new name
    window.files().markSaved();
    std::printf("%.1f %.1f %.1f\n", firstScreenMs, previewMs, followedMs);
    return 0;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::string(argv[1]) == "--once") return once(argc, argv);
    int runs = 9;
    for (int i = 1; i < argc; ++i)
        if (std::atoi(argv[i]) > 0) runs = std::atoi(argv[i]);  // other arguments: those of run-benchmarks.sh
    const std::string command = "QT_QPA_PLATFORM=offscreen '" +
                                std::filesystem::read_symlink("/proc/self/exe").string() + "' --once 2>/dev/null";
    std::vector<double> firstScreen, preview, ratio, followed;
    for (int i = 0; i < runs; ++i) {
        std::FILE* child = ::popen(command.c_str(), "r");
        double a = 0, b = 0, c = 0;
        const bool read = child && std::fscanf(child, "%lf %lf %lf", &a, &b, &c) == 3;
        if (child) ::pclose(child);
        if (!read) {
            std::printf("preview: the window failed to show it\n");
            return 1;
        }
        firstScreen.push_back(a), preview.push_back(b), ratio.push_back(b / a), followed.push_back(c);
    }
    std::printf("the preview's first showing (sample job), medians of %d runs:\n"
                "  first screen shown %6.0f ms; click on プレビュー to its first page painted %6.0f ms"
                " (%.2f times the first screen)\n"
                "  a key typed into 工事名, then プレビュー: the page with the new name painted %6.0f ms after the key\n",
                runs, median(firstScreen), median(preview), median(ratio), median(followed));
}
