// The command line: the window, the headless run of design order (creation,
// project open, --set, --save-as, --save-settings, --export, --pdf), or a
// text printed (--help, --version, --list-inputs).
#pragma once

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "inputs/form.h"
#include "sheet/sheet.h"

namespace krb::cli {

struct Options {
    std::string exportPath;              // --export OUT.xlsx
    std::string settingsDir;             // --settings-dir DIR
    std::optional<Date> today;           // --today Y/M/D
    std::vector<std::pair<std::string, std::string>> sets;  // --set NAME=VALUE
    std::string saveAsPath;              // --save-as PATH
    bool saveSettings = false;           // --save-settings
    std::string projectFile;             // positional PROJECT.kpl
    std::string pdfPath;                 // --pdf OUT.pdf
    bool help = false;                   // -h, --help: the usage and the settings file in use
    bool version = false;                // --version
    bool listInputs = false;             // --list-inputs
    bool check = false;                  // --check: what the export would refuse

    bool writes() const { return !exportPath.empty() || !pdfPath.empty() || !saveAsPath.empty() || saveSettings; }
    bool headless() const { return writes() || check; }
    bool printsText() const { return help || version || listInputs; }
};

// Throws std::invalid_argument with a short reason on bad usage.
Options parse(const std::vector<std::string>& args);
extern const char* const kUsage;

// --help, --version or --list-inputs to `out`; returns the exit code (0).
// The help names the settings file read by default, beside the executable.
int printText(const Options& options, const std::string& executablePath, std::ostream& out);

// Applies one --set: text for Edit/ComboBox, "0"/"1" for boxes and options
// (as the project file reader does), newline-separated lines for a Memo.
// Throws std::invalid_argument for an unknown name.
void applySet(Form& form, const std::string& name, const std::string& value);

// The folder of krb.ini: --settings-dir, else beside the program or in the
// user's configuration folder (files/settings_location.h).
std::string settingsFolderFor(const Options& options, const std::string& executablePath);

// --check: lists every value the export would refuse on `out`, one line each
// (screen, caption, input name, value and why, in Japanese). 0 when there
// is none, 1 with the list or when a file cannot be read.
int runCheck(const Options& options, const std::string& executablePath, std::ostream& out);

// "kanrobe: MESSAGE" on standard error, the user's bytes in it shown escaped.
void say(const std::string& message);

// Prints the finished workbook to a PDF; throws on failure.
using PdfWriter = std::function<void(sheet::Workbook&, const std::string& pdfPath)>;

// The headless run; returns the process exit code. Every failure is printed
// to standard error and ends the run with 1 before the next file is written.
int runHeadless(const Options& options, const std::string& executablePath, const PdfWriter& writePdf);

}  // namespace krb::cli
