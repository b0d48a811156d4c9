// The PDF export's parts that need no LibreOffice: the font mapping as
// fontconfig resolves it, and what the export hands LibreOffice, refuses
// before it starts and cleans up after it (stand-in programs on the PATH).
#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <thread>

#include "environment_set.h"
#include "files/whole_file.h"
#include "platform/child_process.h"
#include "platform/private_folder.h"
#include "print/font_mapping.h"
#include "print/pdf_export.h"
#include "workbook/application.h"

namespace krb::print {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using platform::PrivateFolder;

void writeScript(const fs::path& path, const std::string& text) {
    files::replaceWholeFile(path.string(), text);
    fs::permissions(path, fs::perms::owner_all);
}

// The font fontconfig picks for a pattern under the given configuration:
// its full name ("Kanrobe PMincho Bold").
std::string fontFor(const std::string& config, const std::string& pattern) {
    PrivateFolder folder;
    platform::ChildRun run;
    run.arguments = {"/usr/bin/fc-match", "-f", "%{fullname[0]}", pattern};
    run.settings = {"FONTCONFIG_FILE=" + config};
    run.outputPath = folder.path() + "/match";
    run.timeout = 60s;  // a first scan of the derived faces reads 80 MB
    EXPECT_EQ(platform::runChild(run).exitCode, 0);
    return files::readWholeFile(run.outputPath);
}

TEST(FontMapping, EachTypefaceOfThePlanResolvesToItsMappedFont) {
#ifdef _WIN32
    GTEST_SKIP() << "fontconfig maps the fonts on Linux only; Windows has the typefaces";
#else
    PrivateFolder folder;
    const fs::path config = fs::path(folder.path()) / "fonts.conf";
    installFontconfigFile(config.string());
    const std::pair<const char*, const char*> cases[] = {
        {"ＭＳ Ｐゴシック", "Kanrobe PGothic"},        {"MS PGothic", "Kanrobe PGothic"},
        {"ＭＳ Ｐゴシック:bold", "Kanrobe PGothic Bold"}, {"ＭＳ Ｐ明朝", "Kanrobe PMincho"},
        {"MS PMincho", "Kanrobe PMincho"},            {"ＭＳ Ｐ明朝:bold", "Kanrobe PMincho Bold"},
        {"ＭＳ 明朝", "IPAMincho"},                   {"MS Mincho", "IPAMincho"},
        {"DejaVu Sans", "DejaVu Sans"},  // the system's own configuration still applies
    };
    for (const auto& [typeface, font] : cases) {
        SCOPED_TRACE(typeface);
        EXPECT_EQ(fontFor(config.string(), typeface), font);
    }
#endif
}

#ifdef _WIN32
// Wine, like a Windows without LibreOffice, has none on the PATH, in the
// registry or under Program Files.
TEST(PdfExport, WithoutLibreOfficeSaysWhereItLookedAndWhatToInstall) {
    const EnvironmentSet noPath{{"PATH", std::nullopt}};
    auto application = workbook::createApplication();
    const PrivateFolder folder;
    try {
        exportPdf(application->workbooksAdd(), folder.path() + "\\plan.pdf", {});
        ADD_FAILURE() << "no error";
    } catch (const PdfError& e) {
        EXPECT_EQ(e.failure(), PdfFailure::NoLibreOffice);
        EXPECT_STREQ(e.what(), "LibreOffice is needed for the PDF and was not found (no soffice on the PATH, in the "
                               "registry or under Program Files): install the package LibreOffice "
                               "(https://www.libreoffice.org/)");
    }
    EXPECT_FALSE(fs::exists(fs::path(folder.path()) / "plan.pdf"));
}

TEST(StandIn, ThePosixStandInsAreShellScripts) { GTEST_SKIP() << "the stand-in LibreOffice is a shell script"; }
#else
// The derived faces are found beside the program (here the test's own bin/,
// as in the build tree and once installed), never in the user's home.
TEST(FontMapping, NamesTheFolderOfTheDerivedFacesBesideTheProgram) {
    const std::string folder = derivedFontsFolder();
    ASSERT_FALSE(folder.empty());
    EXPECT_TRUE(fs::exists(fs::path(folder) / "KanrobePGothic-Regular.otf")) << folder;
    EXPECT_NE(fontconfigFile().find("<dir>" + folder + "</dir>"), std::string::npos);
}

// A mapping without them (the faces not installed) still gives the widths.
TEST(FontMapping, WithoutTheDerivedFacesTheFontsTheyCameFromStandIn) {
    PrivateFolder folder;
    std::string text = fontconfigFile();
    const auto dir = text.find("<dir>");
    ASSERT_NE(dir, std::string::npos);
    text.erase(dir, text.find("</dir>") + 6 - dir);
    const std::string config = folder.path() + "/fonts.conf";
    files::replaceWholeFile(config, text);
    EXPECT_EQ(fontFor(config, "ＭＳ Ｐゴシック"), "Noto Sans CJK JP");
    EXPECT_EQ(fontFor(config, "ＭＳ Ｐ明朝:bold"), "Noto Serif CJK JP Bold");
}

// The PATH and TMPDIR of this process, set for one test.
class Environment {
public:
    Environment(const std::string& path, const std::string& tmp) {
        setenv("PATH", path.c_str(), 1);
        setenv("TMPDIR", tmp.c_str(), 1);
    }
    ~Environment() {
        restore("PATH", path_);
        restore("TMPDIR", tmp_);
    }

private:
    static void restore(const char* name, const std::optional<std::string>& value) {
        value ? setenv(name, value->c_str(), 1) : unsetenv(name);
    }
    static std::optional<std::string> get(const char* name) {
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    }
    std::optional<std::string> path_ = get("PATH"), tmp_ = get("TMPDIR");
};

// A folder with a bin/ for the stand-in soffice and a tmp/ for TMPDIR, both
// in force for the test; and an empty workbook to print.
class StandIn : public ::testing::Test {
protected:
    PrivateFolder folder;
    fs::path bin = fs::path(folder.path()) / "bin", tmp = fs::path(folder.path()) / "tmp";
    fs::path ran = fs::path(folder.path()) / "ran";  // the stand-in writes here that it ran
    std::unique_ptr<sheet::Application> application = workbook::createApplication();
    std::optional<Environment> environment;

    void SetUp() override {
        fs::create_directory(bin);
        fs::create_directory(tmp);
        environment.emplace(bin.string() + ":/usr/bin:/bin", tmp.string());
    }
    void soffice(const std::string& script) { writeScript(bin / "soffice", script); }

    // The PdfError of the export, which must fail.
    PdfError failure(const std::string& target, const PdfOptions& options = {}) {
        try {
            exportPdf(application->workbooksAdd(), target, options);
        } catch (const PdfError& e) {
            return e;
        }
        ADD_FAILURE() << "no error for " << target;
        return PdfError(PdfFailure::Stopped, "");
    }
};

TEST_F(StandIn, HandsLibreOfficeAPrivateProfileTheFontMappingAndFixedFileNames) {
    // The PDF it writes records what it was given.
    soffice("#!/bin/sh\n"
            "while [ $# -gt 0 ]; do case $1 in --outdir) out=$2;; esac; echo \"$1\" >> \"$TMPDIR/args\"; shift; done\n"
            "{ echo %PDF-1.4; cat \"$TMPDIR/args\"; cat \"$FONTCONFIG_FILE\"; ls \"$out/..\"; } > \"$out/document.pdf\"\n");
    const fs::path target = fs::path(folder.path()) / "施工計画書 'a'.pdf";

    exportPdf(application->workbooksAdd(), target.string());

    const std::string pdf = files::readWholeFile(target.string());
    EXPECT_TRUE(pdf.starts_with("%PDF-1.4\n-env:UserInstallation=file://" + tmp.string() + "/kanrobe-")) << pdf;
    for (const char* expected : {"/profile\n--headless\n--norestore\n--convert-to\npdf\n--outdir\n",
                                 "/document.xlsx\n", "/etc/fonts/fonts.conf", "Kanrobe PGothic", "document.xlsx\n"})
        EXPECT_NE(pdf.find(expected), std::string::npos) << expected;
    EXPECT_EQ(pdf.find("施工計画書"), std::string::npos);  // the user's file name never reaches LibreOffice
    EXPECT_TRUE(fs::is_empty(tmp));                      // the private folder is gone
}

// Told at once with the target's name, LibreOffice never started.
TEST_F(StandIn, ATargetThatCannotBeWrittenIsRefusedBeforeLibreOfficeStarts) {
    soffice("#!/bin/sh\ntouch '" + ran.string() + "'\n");
    const std::string base = folder.path();
    fs::create_symlink(base + "/missing/plan.pdf", base + "/dangling.pdf");
    ASSERT_EQ(::mkfifo((base + "/fifo.pdf").c_str(), 0600), 0);
    files::replaceWholeFile(base + "/a-file", "x");
    const std::string longName = base + "/" + std::string(252, 'n') + ".pdf";
    const struct {
        std::string target, error;
    } cases[] = {
        {base + "/dangling.pdf", base + "/dangling.pdf (a link to " + base + "/missing/plan.pdf): No such file or directory"},
        {base + "/fifo.pdf", base + "/fifo.pdf: it is not a regular file"},
        {longName, longName + ": File name too long"},
        {base + "/missing/plan.pdf", base + "/missing/plan.pdf: No such file or directory"},
        {base + "/a-file/plan.pdf", base + "/a-file/plan.pdf: Not a directory"},
        {tmp.string(), tmp.string() + ": it is a folder"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        const PdfError error = failure(c.target);
        EXPECT_EQ(error.failure(), PdfFailure::CannotWrite);
        EXPECT_EQ(std::string(error.what()), "Cannot write " + c.error);
    }
    EXPECT_FALSE(fs::exists(ran));
    EXPECT_TRUE(fs::is_empty(tmp));
}

// Another program's signal, not a missing part of LibreOffice: its own words, no package advice.
TEST_F(StandIn, ALibreOfficeEndedFromOutsideIsToldAsSuch) {
    soffice("#!/bin/sh\necho 'Fatal exception: Signal 6'\nkill -KILL $$\n");
    const PdfError error = failure(folder.path() + "/plan.pdf");
    EXPECT_EQ(error.failure(), PdfFailure::LibreOfficeEnded);
    EXPECT_EQ(std::string(error.what()), "LibreOffice was ended by signal 9 (Killed) before it wrote the PDF; " +
                                             folder.path() + "/plan.pdf was not written:\nFatal exception: Signal 6");
}

// The stand-in makes the socket LibreOffice makes in /tmp, named for its
// profile, and then waits to be stopped.
TEST_F(StandIn, AStoppedLibreOfficeLeavesNothingInTmp) {
    soffice("#!/usr/bin/python3\n"
            "import hashlib, os, socket, sys, time\n"
            "profile = [a for a in sys.argv if a.startswith('-env:UserInstallation=')][0].split('=', 1)[1]\n"
            "digest = ''.join('%x' % b for b in hashlib.md5(profile.encode('utf-16-le')).digest())\n"
            "name = '/tmp/OSL_PIPE_%d_SingleOfficeIPC_%s' % (os.getuid(), digest)\n"
            "s = socket.socket(socket.AF_UNIX)\ns.bind(name)\ns.listen()\n"
            "open('" + ran.string() + "', 'w').write(name)\n"
            "time.sleep(60)\n");
    std::stop_source stop;
    std::jthread stopper([&] {
        for (int i = 0; i < 500 && !fs::exists(ran); ++i) std::this_thread::sleep_for(20ms);
        std::this_thread::sleep_for(100ms);
        stop.request_stop();
    });
    EXPECT_EQ(failure(folder.path() + "/plan.pdf", {.stop = stop.get_token(), .notice = {}}).failure(),
              PdfFailure::Stopped);
    const std::string socket = files::readWholeFile(ran.string());
    EXPECT_TRUE(socket.starts_with("/tmp/OSL_PIPE_")) << socket;
    EXPECT_FALSE(fs::exists(fs::symlink_status(socket)));
    EXPECT_TRUE(fs::is_empty(tmp));
}

TEST_F(StandIn, AnUnusableTmpdirIsPassedOverWithANotice) {
    soffice("#!/bin/sh\nwhile [ $# -gt 0 ]; do [ \"$1\" = --outdir ] && out=$2; shift; done\n"
            "echo %PDF-1.4 > \"$out/document.pdf\"\n");
    const std::string missing = tmp.string() + "/missing";
    setenv("TMPDIR", missing.c_str(), 1);
    std::vector<std::string> notices;
    exportPdf(application->workbooksAdd(), folder.path() + "/plan.pdf",
              {.stop = {}, .notice = [&](const std::string& notice) { notices.push_back(notice); }});
    EXPECT_EQ(files::readWholeFile(folder.path() + "/plan.pdf"), "%PDF-1.4\n");
    EXPECT_EQ(notices, std::vector<std::string>{"TMPDIR (" + missing +
                                                ") is not usable: No such file or directory; temporary files go to /tmp"});
}

#endif

}  // namespace
}  // namespace krb::print
