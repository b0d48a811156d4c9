// The settings file krb.ini in the executable's folder: the company's
// standing data, one value per line.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "files/project_file.h"
#include "inputs/form.h"

namespace krb::files {

// strFilePath + "krb.ini"
std::string settingsPath(const Form& form);

// Button79Click: the writer. Throws FileError with the error's text.
void Button79Click(const Form& form);
// The writer in two steps, for a run that takes the settings as they are
// now and writes them later: their bytes, then the file (its folder made
// first when missing).
std::string settingsBytes(const Form& form);
void writeSettings(const Form& form, const std::string& bytes);
// Button3Click: the reader. A missing file is no error; any other read error
// throws FileError after the inputs read so far keep their new values.
void Button3Click(Form& form);

// The line of the settings file that gives `input` the value it holds now;
// none when the file gives it no value or another one (a --set changed it).
std::optional<std::size_t> settingsLineOf(const Form& form, std::string_view input);

}  // namespace krb::files
