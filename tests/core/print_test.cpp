// The PDF export's parts that need no LibreOffice: the child process (no
// shell between the arguments and the program, the whole process group ended
// on a timeout or a stop), the font mapping as fontconfig resolves it, and
// what the export hands LibreOffice (a stand-in program on the PATH).
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "files/whole_file.h"
#include "print/child_process.h"
#include "print/font_mapping.h"
#include "print/pdf_export.h"
#include "print/private_folder.h"
#include "workbook/application.h"

namespace krb::print {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

extern "C" char** environ;

std::vector<std::string> ourEnvironment() {
    std::vector<std::string> out;
    for (char** entry = environ; *entry; ++entry) out.emplace_back(*entry);
    return out;
}

void writeScript(const fs::path& path, const std::string& text) {
    files::replaceWholeFile(path.string(), "#!/bin/sh\n" + text);
    fs::permissions(path, fs::perms::owner_all);
}

bool alive(pid_t pid) {  // a zombie no one reaps has ended too
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    return std::getline(stat, line) && line.find(") Z") == std::string::npos;
}

class ChildProcess : public ::testing::Test {
protected:
    PrivateFolder folder;
    fs::path program = folder.path() / "program";
    fs::path output = folder.path() / "output";

    ChildRun run(std::vector<std::string> arguments, std::chrono::milliseconds timeout = 10s) {
        ChildRun r;
        r.arguments = std::move(arguments);
        r.arguments.insert(r.arguments.begin(), program.string());
        r.environment = ourEnvironment();
        r.outputPath = output.string();
        r.timeout = timeout;
        return r;
    }
};

TEST_F(ChildProcess, ArgumentsReachTheProgramAsTheyAreWithoutAShell) {
    writeScript(program, "for a in \"$@\"; do echo \"[$a]\"; done; exit 3\n");
    const std::vector<std::string> names = {"-env:Evil=1", "a b.xlsx", "$(touch pwned)", "x; rm -rf ~", "'\"*?"};
    const ChildResult result = runChild(run(names));
    EXPECT_EQ(result.end, ChildEnd::Exited);
    EXPECT_EQ(result.exitCode, 3);
    std::string expected;
    for (const auto& name : names) expected += "[" + name + "]\n";
    EXPECT_EQ(files::readWholeFile(output.string()), expected);
    EXPECT_FALSE(fs::exists("pwned"));
}

TEST_F(ChildProcess, ATimeoutOrAStopEndsTheWholeGroup) {
    // The program starts a child of its own, as soffice starts soffice.bin.
    const fs::path pidFile = folder.path() / "grandchild";
    writeScript(program, "sleep 60 & echo $! > '" + pidFile.string() + "'; wait\n");
    for (const bool byStop : {false, true}) {
        SCOPED_TRACE(byStop ? "stop" : "timeout");
        std::stop_source stop;
        ChildRun r = run({}, byStop ? 60s : 500ms);
        r.stop = stop.get_token();
        std::jthread stopper;
        if (byStop) stopper = std::jthread([&] { std::this_thread::sleep_for(500ms); stop.request_stop(); });
        const auto start = std::chrono::steady_clock::now();
        const ChildResult result = runChild(r);
        EXPECT_EQ(result.end, byStop ? ChildEnd::Stopped : ChildEnd::TimedOut);
        EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);
        const pid_t grandchild = std::stoi(files::readWholeFile(pidFile.string()));
        for (int i = 0; i < 100 && alive(grandchild); ++i) std::this_thread::sleep_for(20ms);
        EXPECT_FALSE(alive(grandchild));
    }
}

TEST(FontMapping, EachTypefaceOfThePlanResolvesToItsMappedFont) {
    PrivateFolder folder;
    const fs::path config = folder.path() / "fonts.conf";
    installFontconfigFile(config.string());
    const std::pair<const char*, const char*> cases[] = {
        {"ＭＳ Ｐゴシック", "Noto Sans CJK JP"}, {"MS PGothic", "Noto Sans CJK JP"},
        {"ＭＳ Ｐ明朝", "Noto Serif CJK JP"},    {"MS PMincho", "Noto Serif CJK JP"},
        {"ＭＳ 明朝", "IPAMincho"},             {"MS Mincho", "IPAMincho"},
        {"DejaVu Sans", "DejaVu Sans"},  // the system's own configuration still applies
    };
    for (const auto& [typeface, font] : cases) {
        SCOPED_TRACE(typeface);
        ChildRun run;
        run.arguments = {"/usr/bin/fc-match", "-f", "%{family[0]}", typeface};
        run.environment = ourEnvironment();
        run.environment.push_back("FONTCONFIG_FILE=" + config.string());
        run.outputPath = (folder.path() / "match").string();
        run.timeout = 30s;
        ASSERT_EQ(runChild(run).exitCode, 0);
        EXPECT_EQ(files::readWholeFile(run.outputPath), font);
    }
}

// The PATH and TMPDIR of this process, set for one test.
class Environment {
public:
    Environment(const std::string& path, const std::string& tmp) : path_(std::getenv("PATH")), tmp_(std::getenv("TMPDIR")) {
        setenv("PATH", path.c_str(), 1);
        setenv("TMPDIR", tmp.c_str(), 1);
    }
    ~Environment() {
        restore("PATH", path_);
        restore("TMPDIR", tmp_);
    }

private:
    static void restore(const char* name, const char* value) { value ? setenv(name, value, 1) : unsetenv(name); }
    const char* path_;
    const char* tmp_;
};

TEST(PdfExport, HandsLibreOfficeAPrivateProfileTheFontMappingAndFixedFileNames) {
    PrivateFolder folder;
    const fs::path bin = folder.path() / "bin", tmp = folder.path() / "tmp";
    fs::create_directory(bin);
    fs::create_directory(tmp);
    // Stands in for LibreOffice: the PDF it writes records what it was given.
    writeScript(bin / "soffice",
                "while [ $# -gt 0 ]; do case $1 in --outdir) out=$2;; esac; echo \"$1\" >> \"$TMPDIR/args\"; shift; done\n"
                "{ echo %PDF-1.4; cat \"$TMPDIR/args\"; cat \"$FONTCONFIG_FILE\"; ls \"$out/..\"; } > \"$out/document.pdf\"\n");
    Environment environment(bin.string() + ":/usr/bin:/bin", tmp.string());
    auto application = workbook::createApplication();
    const fs::path target = folder.path() / "施工計画書 'a'.pdf";

    exportPdf(application->workbooksAdd(), target.string());

    const std::string pdf = files::readWholeFile(target.string());
    EXPECT_TRUE(pdf.starts_with("%PDF-1.4\n-env:UserInstallation=file://" + tmp.string() + "/kanrobe-")) << pdf;
    for (const char* expected : {"/profile\n--headless\n--norestore\n--convert-to\npdf\n--outdir\n",
                                 "/document.xlsx\n", "/etc/fonts/fonts.conf", "Noto Sans CJK JP", "document.xlsx\n"})
        EXPECT_NE(pdf.find(expected), std::string::npos) << expected;
    EXPECT_EQ(pdf.find("施工計画書"), std::string::npos);  // the user's file name never reaches LibreOffice
    EXPECT_TRUE(fs::is_empty(tmp));                      // the private folder is gone
}

}  // namespace
}  // namespace krb::print
