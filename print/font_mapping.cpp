/*
 * Builds the fontconfig text from the embedded mapping and reads the typeface pairs back out of
 * that same mapping. fontconfigFile inserts the system's configuration and the folder found by
 * derivedFontsFolder just after the root tag; installFontconfigFile writes the result to disk.
 * mappedTypefaces scans the text with nextString, which passes its position along and sets it to
 * npos when nothing is left.
 */
#include "print/font_mapping.h"

#include <filesystem>
#include <string_view>

#include "files/whole_file.h"
#include "platform/this_program.h"
#include "platform/utf8_path.h"
#include "print/font_mapping_text.h"

namespace krb::print {

namespace {

// FONTCONFIG_FILE replaces the system's main file, so the mapping includes it
// first, then names the folder of the faces derived for it.
constexpr std::string_view kRoot = "<fontconfig>";
// ignore_missing lets the mapping load on a system without that file.
constexpr std::string_view kSystemConfiguration =
    "\n  <include ignore_missing=\"yes\">/etc/fonts/fonts.conf</include>";

// Enough for text between tags, where quotes need no escaping: a folder R&D is written R&amp;D.
std::string xmlText(std::string_view text) {
    std::string escaped;
    for (char c : text) {
        switch (c) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        default: escaped += c;
        }
    }
    return escaped;
}

// The text of the first <string> after `from`, moving `from` past it.
std::string nextString(std::string_view text, std::size_t& from) {
    constexpr std::string_view kOpen = "<string>", kClose = "</string>";
    const std::size_t open = text.find(kOpen, from);
    // With no opening tag, npos is carried over, so one check covers both tags.
    const std::size_t close = open == std::string_view::npos ? open : text.find(kClose, open);
    if (close == std::string_view::npos) {
        from = std::string_view::npos;
        return {};
    }
    from = close + kClose.size();
    return std::string(text.substr(open + kOpen.size(), close - open - kOpen.size()));
}

}  // namespace

std::vector<std::pair<std::string, std::string>> mappedTypefaces() {
    // Each <match> tests one family and assigns the font first, its stand-ins after.
    const std::string_view text = kFontMappingText;
    std::vector<std::pair<std::string, std::string>> pairs;
    // The search resumes after the second string, so any further strings are skipped on the way to
    // the next <match.
    for (std::size_t at = text.find("<match"); at != std::string_view::npos; at = text.find("<match", at)) {
        std::string typeface = nextString(text, at);
        // A match lacking either string ends the scan, and no half pair is added.
        if (at == std::string_view::npos) break;
        std::string font = nextString(text, at);
        if (at == std::string_view::npos) break;
        pairs.emplace_back(std::move(typeface), std::move(font));
    }
    return pairs;
}

std::string derivedFontsFolder() {
    namespace fs = std::filesystem;
    const fs::path program = platform::filesystemPath(platform::executablePath(nullptr));
    const fs::path besideProgram = program.parent_path() / KANROBE_FONTS_FROM_PROGRAM;
    for (const fs::path& folder : {besideProgram, fs::path(KANROBE_INSTALLED_FONTS)}) {
        // With an error code, a folder that is missing or cannot be examined counts as absent
        // instead of throwing.
        std::error_code ec;
        if (fs::is_directory(folder, ec)) return platform::utf8Path(folder.lexically_normal());
    }
    return {};
}

std::string fontconfigFile() {
    std::string text = kFontMappingText;
    const auto root = text.find(kRoot);
    // With no root tag there is no place to insert, and the mapping is returned unchanged.
    if (root == std::string::npos) return text;
    std::string head(kSystemConfiguration);
    if (const std::string folder = derivedFontsFolder(); !folder.empty())
        head += "\n  <dir>" + xmlText(folder) + "</dir>";
    text.insert(root + kRoot.size(), head);
    return text;
}

void installFontconfigFile(const std::string& path) { files::replaceWholeFile(path, fontconfigFile()); }

}  // namespace krb::print
