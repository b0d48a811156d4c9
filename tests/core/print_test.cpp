// The font mapping: as fontconfig resolves it for LibreOffice, and as the
// painter reads it.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "files/whole_file.h"
#include "platform/child_process.h"
#include "platform/private_folder.h"
#include "print/font_mapping.h"

namespace krb::print {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using platform::PrivateFolder;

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

// The painter takes each typeface's font from the same mapping as
// LibreOffice: the first font each <match> assigns, not its stand-ins.
TEST(FontMapping, NamesOneFontForEachTypefaceOfThePlan) {
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"ＭＳ Ｐゴシック", "Kanrobe PGothic"}, {"MS PGothic", "Kanrobe PGothic"}, {"ＭＳ Ｐ明朝", "Kanrobe PMincho"},
        {"MS PMincho", "Kanrobe PMincho"},       {"ＭＳ 明朝", "IPAMincho"},         {"MS Mincho", "IPAMincho"},
    };
    EXPECT_EQ(mappedTypefaces(), expected);
}

#ifndef _WIN32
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

#endif

}  // namespace
}  // namespace krb::print
