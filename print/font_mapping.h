// Kanrobe's font mapping (print/fonts.conf): the typefaces the plan names,
// mapped onto free fonts of the same widths and line height: for our own
// printing, and for LibreOffice when the workbook is opened on the desktop.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace krb::print {

// A complete fontconfig file: the system's configuration, the folder of the
// derived faces, then the mapping. Named by FONTCONFIG_FILE, it changes only
// how the plan's typefaces resolve.
std::string fontconfigFile();

// The folder of the faces derived for the mapping: share/kanrobe/fonts beside
// the program's bin/ (in the build tree too), else where the installation put
// them; empty when neither holds them, and the mapping falls back on the
// fonts they were derived from.
std::string derivedFontsFolder();

// The mapping's pairs: a typeface the plan names ("ＭＳ Ｐゴシック", "MS
// PGothic") and the font printed for it ("Kanrobe PGothic"), the first the
// mapping names; its stand-ins are not taken.
std::vector<std::pair<std::string, std::string>> mappedTypefaces();

// Writes fontconfigFile() to path, replacing any file there only once the new
// one is complete (a program reading it never sees half of it). Throws
// files::FileError.
void installFontconfigFile(const std::string& path);

}  // namespace krb::print
