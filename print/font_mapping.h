// Kanrobe's font mapping (print/fonts.conf): the typefaces the plan names,
// mapped onto installed free fonts of the same widths, for LibreOffice.
#pragma once

#include <string>

namespace krb::print {

// A complete fontconfig file: the system's configuration, then the mapping.
// Named by FONTCONFIG_FILE, it changes only how the plan's typefaces resolve.
std::string fontconfigFile();

// Writes fontconfigFile() to path, replacing any file there only once the new
// one is complete (a program reading it never sees half of it). Throws
// files::FileError.
void installFontconfigFile(const std::string& path);

}  // namespace krb::print
