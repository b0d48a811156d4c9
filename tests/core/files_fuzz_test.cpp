// Both readers fed random and mutated files: no crash, no hang, memory
// bounded by the file (no field gets more lines than the file has), a clear
// error or none, and any text read comes back unchanged when written again.
// Deterministic: fixed seeds and a fixed number of inputs.
//
// KANROBE_FUZZ_INPUTS=N runs N inputs in all instead (the long run of
// bench/reader_fuzz.sh); then an input that crashes the readers or keeps
// them busy for a minute is saved as reader-crash.bin or reader-hang.bin in
// the working folder before the program ends.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "files/project_file.h"
#include "files/settings_file.h"
#include "files/text_codec.h"
#include "inputs/form.h"
#include "inputs/registry.h"

namespace krb::files {
namespace {

using Lines = std::vector<std::string>;

constexpr int kInputsPerSeed = 1500;

// ---- the long run's record of the input being read

std::mutex inputMutex;
std::string currentInput;
std::atomic<long> inputsTried{0};

void saveInput(const char* file) {
    const int fd = ::open(file, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return;
    const ssize_t written = ::write(fd, currentInput.data(), currentInput.size());
    (void)written;
    ::close(fd);
}

// The signals of a crash; Windows has no SIGBUS.
constexpr int kCrashSignals[] = {SIGSEGV, SIGFPE, SIGILL, SIGABRT,
#ifdef SIGBUS
                                 SIGBUS,
#endif
};

extern "C" void saveCrashingInput(int signal) {
    saveInput("reader-crash.bin");
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

// Saves the input the readers are stuck on and ends the program.
void watchForHangs() {
    std::thread([] {
        constexpr auto kHang = std::chrono::seconds(60);
        long last = -1;
        auto since = std::chrono::steady_clock::now();
        for (;;) {
            std::this_thread::sleep_for(std::chrono::seconds(1));
            const long now = inputsTried;
            if (now != last) {
                last = now;
                since = std::chrono::steady_clock::now();
            } else if (std::chrono::steady_clock::now() - since > kHang) {
                std::lock_guard lock(inputMutex);
                saveInput("reader-hang.bin");
                std::fprintf(stderr, "hang on input %ld\n", now);
                std::_Exit(3);
            }
        }
    }).detach();
}

void recordInput(const std::string& bytes) {
    std::lock_guard lock(inputMutex);
    currentInput = bytes;
}

class Mutator {
public:
    explicit Mutator(unsigned seed) : random_(seed) {}

    std::string mutate(std::string bytes) {
        const int steps = 1 + pick(4);
        for (int i = 0; i < steps; ++i) step(bytes);
        return bytes;
    }

private:
    std::size_t pick(std::size_t n) { return n == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, n - 1)(random_); }
    char anyByte() { return char(pick(256)); }

    void step(std::string& b) {
        static const char* const kCounts[] = {"", " ", "-1", "0", "2147483647", "-2147483648", "99999999999", "x", "+3"};
        const std::size_t at = pick(b.size() + 1);
        switch (pick(8)) {
        case 0:  // flip bytes
            for (int i = 0; i < 8 && !b.empty(); ++i) b[pick(b.size())] = anyByte();
            break;
        case 1:  // insert random bytes
            for (int i = 0, n = 1 + int(pick(16)); i < n; ++i) b.insert(b.begin() + std::ptrdiff_t(at), anyByte());
            break;
        case 2:  // cut a range
            b.erase(at, pick(256));
            break;
        case 3:  // truncate
            b.resize(at);
            break;
        case 4:  // a count-like line somewhere
            b.insert(at, std::string("\r\n") + kCounts[pick(std::size(kCounts))] + "\r\n");
            break;
        case 5:  // line ends of another kind
            for (char& c : b)
                if (c == '\n' && pick(4) == 0) c = '\r';
            break;
        case 6: {  // a byte-order mark, or part of one, in front
            static const char* const kMarks[] = {"\xEF\xBB\xBF", "\xFF\xFE", "\xFE\xFF", "\xEF\xBB"};
            b.insert(0, kMarks[pick(std::size(kMarks))]);
            break;
        }
        default:  // lines swapped around: copy a chunk elsewhere
            if (!b.empty()) {
                const std::size_t from = pick(b.size());
                b.insert(at, b.substr(from, pick(512)));
            }
        }
    }

    std::mt19937 random_;
};

std::size_t memoLines(const Form& form) {
    std::size_t total = 0;
    for (const TradeBlock& block : tradeBlocks()) total += form.lines(block.lines).size();
    return total;
}

// Seeds: real files of both kinds and encodings.
std::vector<std::string> seeds() {
    Form form;
    form.setText("Edit55", "本社ビル新築工事～㈱ｶﾅ");
    int i = 0;
    for (const TradeBlock& block : tradeBlocks()) form.setLines(block.lines, Lines(std::size_t(i++ % 4), "行"));
    const Lines project = projectLines(form);
    Lines utf8 = project;
    utf8[5] = "— 😀";
    const std::string settings = [&] {
        const auto dir = std::filesystem::temp_directory_path() / ("kanrobe-fuzz-seed-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        form.strFilePath = dir.string() + "/";
        Button79Click(form);
        std::ifstream in(settingsPath(form), std::ios::binary);
        std::string bytes{std::istreambuf_iterator<char>(in), {}};
        in.close();  // Windows removes no file that is open
        std::filesystem::remove_all(dir);
        return bytes;
    }();
    return {encodeLines(project), encodeLines(utf8), settings, std::string(4096, '\0')};
}

TEST(ReaderFuzz, RandomAndMutatedFiles) {
    const auto dir = std::filesystem::temp_directory_path() / ("kanrobe-fuzz-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    Form settingsForm;
    settingsForm.strFilePath = dir.string() + "/";
    const std::string settingsFile = settingsPath(settingsForm);

    const std::vector<std::string> seedFiles = seeds();
    const char* longRun = std::getenv("KANROBE_FUZZ_INPUTS");
    const long perSeed = longRun ? std::atol(longRun) / long(seedFiles.size()) + 1 : kInputsPerSeed;
    if (longRun) {
        for (int signal : kCrashSignals) std::signal(signal, saveCrashingInput);
        watchForHangs();
    }

    long tried = 0;
    unsigned seedNumber = 0;
    for (const std::string& seed : seedFiles) {
        Mutator mutator(20240715 + seedNumber++);
        for (long n = 0; n < perSeed; ++n, inputsTried = ++tried) {
            const std::string bytes = mutator.mutate(seed);
            if (longRun) recordInput(bytes);
            if (longRun && tried % 100000 == 0) std::printf("%ld inputs\n", tried), std::fflush(stdout);
            const Lines lines = decodeLines(bytes);
            ASSERT_EQ(decodeLines(encodeLines(lines)), lines) << "input " << tried;

            Form project;
            try {
                readProject(project, bytes);
            } catch (const FileError& e) {
                ASSERT_FALSE(std::string(e.what()).empty()) << "input " << tried;
            }
            ASSERT_LE(memoLines(project), lines.size()) << "input " << tried;

            std::ofstream(settingsFile, std::ios::binary | std::ios::trunc) << bytes;
            Form settings;
            settings.strFilePath = settingsForm.strFilePath;
            try {
                Button3Click(settings);
            } catch (const FileError&) {
                // a clear error is the expected outcome for most inputs
            }
            ASSERT_LE(memoLines(settings), lines.size()) << "input " << tried;
        }
    }
    std::filesystem::remove_all(dir);
    RecordProperty("inputs", std::to_string(tried));
    std::printf("fed %ld inputs to both readers\n", tried);
}

}  // namespace
}  // namespace krb::files
