// Memory the project reader holds while it reads a large job, as a multiple
// of the file's size: the most the heap held above what it held before the
// read (every allocation counted at its usable size), and the growth of the
// process's peak resident memory. Jobs of 10 and 40 MB whose trade blocks
// hold lines of Japanese text, in each encoding the reader takes, and a file
// of very short lines (a kanji and a number), where every line's own
// bookkeeping outweighs its text.
//   usage: project_reader_bench
#include <malloc.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>
#include <string>
#include <vector>

#include "files/project_file.h"
#include "files/text_codec.h"
#include "files/utf.h"
#include "inputs/form.h"
#include "inputs/registry.h"

namespace {

std::atomic<std::size_t> heapNow{0}, heapPeak{0};

void* counted(void* block) {
    if (!block) throw std::bad_alloc();
    const std::size_t now = heapNow += malloc_usable_size(block);
    for (std::size_t peak = heapPeak; now > peak && !heapPeak.compare_exchange_weak(peak, now);) {
    }
    return block;
}

void uncounted(void* block) {
    if (!block) return;
    heapNow -= malloc_usable_size(block);
    std::free(block);
}

}  // namespace

void* operator new(std::size_t size) { return counted(std::malloc(size)); }
void* operator new[](std::size_t size) { return counted(std::malloc(size)); }
void operator delete(void* block) noexcept { uncounted(block); }
void operator delete[](void* block) noexcept { uncounted(block); }
void operator delete(void* block, std::size_t) noexcept { uncounted(block); }
void operator delete[](void* block, std::size_t) noexcept { uncounted(block); }

namespace {

namespace fs = std::filesystem;
using krb::Form;

// The process's peak resident memory in bytes, and its reset.
std::size_t residentPeak() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::stoul(line.substr(6)) * 1024;
    return 0;
}
void resetResidentPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

std::string utf16le(const std::string& utf8) { return "\xFF\xFE" + krb::files::utf::toUtf16(utf8, false); }

// A job whose 24 trade blocks hold `line` and a number over and over, in
// the encoding the writer chooses (or UTF-16), of about `bytes`.
std::string jobFile(std::size_t bytes, const std::string& line, bool asUtf16) {
    const std::string sample = line + "1000000";
    const std::size_t perLine = asUtf16 ? utf16le(sample + "\r\n").size() - 2 : krb::files::encodeLines({sample}).size();
    const std::size_t lines = bytes / perLine / 24;
    Form form;
    for (const krb::TradeBlock& block : krb::tradeBlocks()) {
        std::vector<std::string> memo;
        memo.reserve(lines);
        for (std::size_t n = 0; n < lines; ++n) memo.push_back(line + std::to_string(1000000 + n));
        form.setLines(block.lines, std::move(memo));
    }
    const std::vector<std::string> text = krb::files::projectLines(form);
    if (!asUtf16) return krb::files::encodeLines(text);
    std::string utf8;
    for (const std::string& l : text) utf8 += l + "\r\n";
    return utf16le(utf8);
}

// In a process of its own, so that its resident memory is the reader's.
int readAndReport(const char* what, const char* file) {
    const double size = double(fs::file_size(file));
    Form form;
    form.FileName = file;
    resetResidentPeak();
    const std::size_t residentBefore = residentPeak();
    const std::size_t heapBefore = heapNow;
    heapPeak = heapBefore;
    krb::files::Button2Click(form);
    const double heap = double(heapPeak - heapBefore), resident = double(residentPeak() - residentBefore);
    std::printf("%-38s %5.1f MB: heap peak %4.2f x, resident peak %4.2f x the file\n", what, size / 1e6,
                heap / size, resident / size);
    return 0;
}

void measure(const char* what, const std::string& bytes, const fs::path& folder) {
    const fs::path file = folder / "job.kpl";
    std::ofstream(file, std::ios::binary) << bytes;
    const std::string command = "'" + fs::read_symlink("/proc/self/exe").string() + "' --read '" + what + "' '" +
                                file.string() + "'";
    std::fflush(stdout);
    if (std::system(command.c_str()) != 0) std::printf("%s: the reader failed\n", what);
    fs::remove(file);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::string(argv[1]) == "--read") return readAndReport(argv[2], argv[3]);
    const fs::path folder = fs::temp_directory_path() / ("kanrobe-reader-bench-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const std::string japanese = "幹線設備 CV-22sq×3C 配管 PF-28 ケーブルラック W300 行";
    const std::string beyondAnsi = "幹線設備 — CV-22sq×3C 配管 PF-28 ケーブルラック W300 行";  // "—": UTF-8
    for (std::size_t megabytes : {10, 40}) {
        const std::size_t bytes = megabytes * 1000 * 1000;
        measure("Windows-31J, lines of Japanese text", jobFile(bytes, japanese, false), folder);
        measure("UTF-8, lines of Japanese text", jobFile(bytes, beyondAnsi, false), folder);
        measure("UTF-16, lines of Japanese text", jobFile(bytes, japanese, true), folder);
    }
    measure("Windows-31J, lines of a few characters", jobFile(10 * 1000 * 1000, "行", false), folder);
    fs::remove_all(folder);
}
