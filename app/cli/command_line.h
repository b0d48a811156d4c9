// The command line: the window, or the headless run of design order
// (creation, project open, --set, --save-as, --save-settings, --export, --pdf).
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "inputs/form.h"

namespace krb::cli {

struct Options {
    std::string exportPath;              // --export OUT.xlsx
    std::string settingsDir;             // --settings-dir DIR
    std::optional<Date> today;           // --today Y/M/D
    std::vector<std::pair<std::string, std::string>> sets;  // --set NAME=VALUE
    std::string saveAsPath;              // --save-as PATH
    bool saveSettings = false;           // --save-settings
    bool help = false;                   // --help: the usage and the settings file in use
    std::string projectFile;             // positional PROJECT.kpl
    std::string pdfPath;                 // --pdf OUT.pdf

    bool headless() const { return !exportPath.empty() || !pdfPath.empty() || !saveAsPath.empty() || saveSettings; }
};

// Throws std::invalid_argument with a short reason on bad usage.
Options parse(const std::vector<std::string>& args);
extern const char* const kUsage;

// Applies one --set: text for Edit/ComboBox, "0"/"1" for boxes and options
// (as the project file reader does), newline-separated lines for a Memo.
// Throws std::invalid_argument for an unknown name.
void applySet(Form& form, const std::string& name, const std::string& value);

// The folder of krb.ini: --settings-dir, else beside the program or in the
// user's configuration folder (files/settings_location.h).
std::string settingsFolderFor(const Options& options, const std::string& executablePath);

// The headless run; returns the process exit code.
int runHeadless(const Options& options, const std::string& executablePath);

}  // namespace krb::cli
