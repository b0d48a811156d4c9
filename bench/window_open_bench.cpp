// The window with a large job: the time from the open command to the window
// showing the job, on the job information screen (then on to the trade
// blocks) and on the trade blocks' screen, and the time of one character
// typed into the middle of a trade block's lines, until the window has
// followed it (the title's modified mark, the repaint). Jobs of 10 and 40 MB
// whose 24 trade blocks hold lines of Japanese text; each open runs in a
// process of its own, on Qt's offscreen platform. Medians of several runs.
//   usage: window_open_bench [RUNS]
//          window_open_bench --write MEGABYTES FILE    (a job to profile with)
//          window_open_bench --open FILE job|blocks    (one run)
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTimer>
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/window/file_commands.h"
#include "app/window/main_window.h"
#include "files/project_file.h"
#include "files/text_codec.h"
#include "inputs/form.h"
#include "inputs/registry.h"
#include "wait_for_paint.h"

namespace {

namespace fs = std::filesystem;
constexpr int kKeystrokes = 15;

// A job in other-equipment mode whose 24 trade blocks hold about `bytes` of lines.
std::string jobFile(std::size_t bytes) {
    const std::string line = "幹線設備 CV-22sq×3C 配管 PF-28 ケーブルラック W300 行";
    const std::size_t lines = bytes / krb::files::encodeLines({line + "1000000"}).size() / 24;
    krb::Form form;
    form.setChecked("RadioButton2", true);
    for (const krb::TradeBlock& block : krb::tradeBlocks()) {
        std::vector<std::string> memo;
        memo.reserve(lines);
        for (std::size_t n = 0; n < lines; ++n) memo.push_back(line + std::to_string(1000000 + n));
        form.setLines(block.lines, std::move(memo));
    }
    return krb::files::encodeLines(krb::files::projectLines(form));
}

// Runs the event loop until every trade block shows all its lines (a long
// text follows its first part while the window already shows the job).
void waitUntilWhole(QWidget& window) {
    const auto memos = window.findChildren<QPlainTextEdit*>();
    while (std::any_of(memos.begin(), memos.end(), [](QPlainTextEdit* memo) { return memo->isReadOnly(); }))
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double msSince(const QElapsedTimer& clock) { return double(clock.nsecsElapsed()) / 1e6; }

// In the child process: opens the job and prints "OPEN_MS THEN_MS". On the
// job information screen (where the command-line open leaves the window),
// THEN is the way on to the trade blocks' screen; on the trade blocks'
// screen, it is one key typed into the middle of the first block's lines.
int openAndType(int argc, char** argv, const char* job, bool onTradeBlocks) {
    QApplication app(argc, argv);
    QTemporaryDir settings;
    krb::window::Tkoujikeikaku window("/usr/bin/kanrobe", settings.path().toStdString() + "/", krb::Date{2024, 7, 15});
    window.show();
    waitForPaint(&window);
    if (onTradeBlocks) window.showScreen(krb::Screen::Outline1);  // the blocks show once the job is open
    waitForPaint(&window);

    // The first block's lines, once their screen is built.
    auto firstBlock = [&window] {
        return window.findChild<QPlainTextEdit*>(QString::fromUtf8(krb::tradeBlocks()[0].lines));
    };
    QElapsedTimer clock;
    clock.start();
    if (!window.files().openRecent(QString::fromUtf8(job))) return 1;
    waitForPaint(onTradeBlocks ? firstBlock()->viewport() : static_cast<QWidget*>(&window));
    const double openMs = msSince(clock);

    if (!onTradeBlocks) {
        clock.restart();
        window.showScreen(krb::Screen::Outline1);
        waitForPaint(firstBlock()->viewport());
        const double shownMs = msSince(clock);
        waitUntilWhole(window);
        std::printf("%.1f %.1f %.1f\n", openMs, shownMs, msSince(clock));
        return 0;
    }
    waitUntilWhole(window);
    const double wholeMs = msSince(clock);
    QPlainTextEdit* memo = firstBlock();
    memo->setFocus();
    memo->setTextCursor(QTextCursor(memo->document()->findBlockByNumber(memo->document()->blockCount() / 2)));
    std::vector<double> keys;
    for (int i = 0; i < kKeystrokes; ++i) {
        clock.restart();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, "x");
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_X, Qt::NoModifier, "x");
        QApplication::sendEvent(memo, &press);
        QApplication::sendEvent(memo, &release);
        waitForPaint(memo->viewport());
        keys.push_back(msSince(clock));
    }
    window.files().markSaved();  // nothing to ask about on closing
    std::printf("%.1f %.1f %.3f\n", openMs, wholeMs, median(keys));
    return 0;
}

// The figures of `runs` child processes, each printing three.
using Figures = std::array<std::vector<double>, 3>;
bool runChildren(const std::string& command, int runs, Figures& figures) {
    for (int i = 0; i < runs; ++i) {
        std::FILE* child = ::popen(command.c_str(), "r");
        double a = 0, b = 0, c = 0;
        const bool read = child && std::fscanf(child, "%lf %lf %lf", &a, &b, &c) == 3;
        if (child) ::pclose(child);
        if (!read) return false;
        figures[0].push_back(a), figures[1].push_back(b), figures[2].push_back(c);
    }
    return true;
}

void measure(std::size_t megabytes, int runs, const fs::path& folder) {
    const fs::path file = folder / ("job" + std::to_string(megabytes) + ".kpl");
    std::ofstream(file, std::ios::binary) << jobFile(megabytes * 1000 * 1000);
    const double size = double(fs::file_size(file)) / 1e6;
    const std::string command = "QT_QPA_PLATFORM=offscreen '" + fs::read_symlink("/proc/self/exe").string() +
                                "' --open '" + file.string() + "' ";
    Figures job, blocks;
    if (!runChildren(command + "job 2>/dev/null", runs, job) || !runChildren(command + "blocks 2>/dev/null", runs, blocks)) {
        std::printf("%4.1f MB job: the window failed to open it\n", size);
        return;
    }
    std::printf("%4.1f MB job, %d runs, medians:\n"
                "  open on the job information screen to shown %6.0f ms, then on to the trade blocks %6.0f ms"
                " (their whole text %6.0f ms)\n"
                "  open on the trade blocks' screen to shown   %6.0f ms (their whole text %6.0f ms);"
                " one key typed into a block %6.2f ms\n",
                size, runs, median(job[0]), median(job[1]), median(job[2]), median(blocks[0]), median(blocks[1]),
                median(blocks[2]));
    std::fflush(stdout);
    fs::remove(file);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::string(argv[1]) == "--open")
        return openAndType(argc, argv, argv[2], std::string(argv[3]) == "blocks");
    if (argc == 4 && std::string(argv[1]) == "--write") {
        std::ofstream(argv[3], std::ios::binary) << jobFile(std::size_t(std::atoi(argv[2])) * 1000 * 1000);
        return 0;
    }
    int runs = 5;
    for (int i = 1; i < argc; ++i)
        if (std::atoi(argv[i]) > 0) runs = std::atoi(argv[i]);  // other arguments: those of run-benchmarks.sh
    const fs::path folder = fs::temp_directory_path() / ("kanrobe-window-bench-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    for (std::size_t megabytes : {10, 40}) measure(megabytes, runs, folder);
    fs::remove_all(folder);
}
