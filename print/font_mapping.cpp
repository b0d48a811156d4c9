#include "print/font_mapping.h"

#include "files/whole_file.h"
#include "print/font_mapping_text.h"

namespace krb::print {

namespace {

// FONTCONFIG_FILE replaces the system's main file, so the mapping includes it first.
constexpr std::string_view kRoot = "<fontconfig>";
constexpr std::string_view kSystemConfiguration =
    "\n  <include ignore_missing=\"yes\">/etc/fonts/fonts.conf</include>";

}  // namespace

std::string fontconfigFile() {
    std::string text = kFontMappingText;
    const auto root = text.find(kRoot);
    if (root != std::string::npos) text.insert(root + kRoot.size(), kSystemConfiguration);
    return text;
}

void installFontconfigFile(const std::string& path) { files::replaceWholeFile(path, fontconfigFile()); }

}  // namespace krb::print
