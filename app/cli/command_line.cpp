/*
 * Turns the argument list into Options and carries out the runs that need no window. parse settles
 * what the arguments alone can decide, and printText answers from Options without building a Form.
 * runCheck and runHeadless both fill a Form through loadJob, so a check sees the same inputs as an
 * export with the same arguments. A headless run gathers its targets, the bytes to save and the
 * finished workbook before it writes, then ends in keep() or undo() on its OutputSet. Bad usage
 * travels as std::invalid_argument and becomes exit code 2; a failed read, export or write becomes
 * 1.
 */
#include "app/cli/command_line.h"

#include <charconv>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <set>
#include <stdexcept>

#include "app/cli/program_layout.h"
#include "export/export_run.h"
#include "export/form_check.h"
#include "export/refusal_words.h"
#include "files/project_file.h"
#include "files/project_lock.h"
#include "files/settings_file.h"
#include "files/settings_location.h"
#include "files/text_codec.h"
#include "inputs/input_caption.h"
#include "platform/settings_folder.h"
#include "platform/utf8_path.h"
#include "storage/output_set.h"
#include "text/shown_text.h"
#include "text/utf8.h"
#include "workbook/application.h"

#ifndef KANROBE_VERSION
// Used when the build defines no version, so that --version still prints a line: "kanrobe
// unknown".
#define KANROBE_VERSION "unknown"
#endif

namespace krb::cli {

// The extern declaration in the header gives this constant external linkage. Without it a const at
// namespace scope would be local to this file, and program.cpp, which prints it on bad usage,
// would not link.
const char* const kUsage =
    "usage: kanrobe [PROJECT.kpl]\n"
    "       kanrobe [--export OUT.xlsx] [--pdf OUT.pdf] [--settings-dir DIR] [--today Y/M/D]\n"
    "               [--set NAME=VALUE]... [--save-as PATH] [--save-settings] [PROJECT.kpl]\n"
    "       kanrobe --check [--settings-dir DIR] [--today Y/M/D] [--set NAME=VALUE]... [PROJECT.kpl]\n"
    "       kanrobe --list-inputs | --help | --version\n"
    "The second form, with --export, --pdf, --save-as or --save-settings, and --check run\n"
    "without a window.\n";

namespace {

// Printed by --help alone, after kUsage; a usage error shows just the short text. It is kept apart
// from kExitCodes because printText puts between them the paths that are known only at run time.
const char* const kOptions =
    "\n"
    "Without --export, --pdf, --save-as or --save-settings the window opens, with\n"
    "PROJECT.kpl when one is given. With any of them Kanrobe runs without a window: it\n"
    "reads the settings file, then PROJECT.kpl and the settings file again, applies each\n"
    "--set in order, then saves the project, the settings, the workbook and the PDF, in\n"
    "that order.\n"
    "\n"
    "Options:\n"
    "  --export OUT.xlsx    export the construction plan workbook to OUT.xlsx\n"
    "  --pdf OUT.pdf        print the workbook to OUT.pdf, as its page set-up lays it out\n"
    "  --save-as PATH       save the project as if PATH were chosen in the save dialog:\n"
    "                       PATH.kpl (or PATH when it ends in kpl) and the dated backup\n"
    "  --save-settings      write the settings file krb.ini\n"
    "  --set NAME=VALUE     set one input (repeatable): the text of an Edit or ComboBox,\n"
    "                       0 or 1 for a CheckBox or RadioButton, the lines of a Memo\n"
    "                       separated by newlines; --list-inputs shows every NAME\n"
    "  --settings-dir DIR   read and write krb.ini in DIR\n"
    "  --today Y/M/D        the date taken as today for the document date\n"
    "  --check              list every value the export would refuse, one line each:\n"
    "                       the screen, the caption and name of the input, the value\n"
    "                       and why; exit 0 when there is none, 1 when there are\n"
    "  --list-inputs        print every input: name, kind, screen and caption\n"
    "  -h, --help           print this help\n"
    "  --version            print the version\n"
    "  --                   the next argument is the project file, even if it starts with -\n"
    "\n"
    "--set and --today need --export, --pdf, --save-as, --save-settings or --check;\n"
    "--check writes nothing and goes with none of the first four.\n";

// These are the codes that loadJob, runCheck, runHeadless and programMain return, so a new return
// value there has to be described here as well.
const char* const kExitCodes =
    "\n"
    "Exit status:\n"
    "  0  done\n"
    "  1  a file could not be read or written, or the export failed (with --check: would\n"
    "     fail, with the list); the message says\n"
    "     which file, line or input; every target and value is checked before the\n"
    "     first file is written, and a file written before a later failure is put\n"
    "     back as it was; also when an output would replace an input (the project\n"
    "     file, the settings file) or another output of the run, before anything\n"
    "     is written\n"
    "  2  bad usage\n";

// Takes one number per round and asks for a slash before the second and the third. "2024/2/29"
// gives {2024, 2, 29}; "2024/2/30" splits just as well but is no calendar day, so date.ok() turns
// it down.
Date parseDate(const std::string& text) {
    const auto bad = [&] { return std::invalid_argument("--today wants a real date Y/M/D, not \"" + text + "\""); };
    int parts[3] = {};
    std::string_view rest = text;
    for (int i = 0; i < 3; ++i) {
        if (i > 0 && !rest.starts_with('/')) throw bad();
        if (i > 0) rest.remove_prefix(1);
        if (rest.empty() || rest.front() < '0' || rest.front() > '9') throw bad();  // digits only, no sign
        // from_chars stops at the first character that is no digit: of "2024/2/9" the first round
        // leaves "/2/9" for the next. A number too large for an int comes back as an error.
        const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), parts[i]);
        if (error != std::errc()) throw bad();
        rest.remove_prefix(std::size_t(end - rest.data()));
    }
    const std::chrono::year_month_day date{std::chrono::year(parts[0]), std::chrono::month(unsigned(parts[1])),
                                           std::chrono::day(unsigned(parts[2]))};
    // Anything left after the day, as in "2024/2/9x", is refused. The year needs limits of its own
    // because date.ok() also accepts year 0 and years above 9999.
    if (!rest.empty() || parts[0] < 1 || parts[0] > 9999 || !date.ok()) throw bad();
    return {parts[0], parts[1], parts[2]};
}

// Gives the minute in the machine's own time zone, such as "2024-05-01 09:30": 16 characters, well
// within the buffer.
std::string localTime(std::int64_t secondsSince1970) {
    const std::time_t time = std::time_t(secondsSince1970);
    char text[32] = {};
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", std::localtime(&time));
    return text;
}

Date systemToday() {
    const std::time_t now = std::time(nullptr);
    const std::tm* local = std::localtime(&now);
    // tm counts years from 1900 and months from 0, so 124, 4, 1 becomes 2024/5/1.
    return {local->tm_year + 1900, local->tm_mon + 1, local->tm_mday};
}

// Looks through the raw arguments before parse judges them, so help is shown even beside an
// unknown option or a missing value. After "--" a "-h" is a file name and no longer counts; before
// it, even a "-h" standing where an option's value belongs does.
bool asksForHelp(const std::vector<std::string>& args) {
    for (const std::string& a : args) {
        if (a == "--") return false;
        if (a == "-h" || a == "--help") return true;
    }
    return false;
}

// The settings file is read, and is written again by --save-settings: an
// input to every other output either way.
storage::RunFile settingsInUse(const Form& form) { return {"the settings file in use", files::settingsPath(form), true}; }

// The files the run reads: an output may not replace them.
std::vector<storage::RunFile> runInputs(const Options& options, const Form& form) {
    std::vector<storage::RunFile> inputs;
    if (!options.projectFile.empty()) inputs.push_back({"the project file being read", options.projectFile});
    // With --save-settings the settings file is listed by runOutputs instead. In both lists it
    // would look like an output that replaces an input, and the run would refuse itself.
    if (!options.saveSettings) inputs.push_back(settingsInUse(form));
    return inputs;
}

// The files the run writes, in the order it writes them.
std::vector<storage::RunFile> runOutputs(const Options& options, const Form& form,
                                         const std::optional<files::SavePaths>& save) {
    std::vector<storage::RunFile> outputs;
    // This assigns the whole list rather than adding to it, so it has to stay first. The order
    // below follows steps 4 to 7 of runHeadless; a step moved there has to move here too.
    if (save) outputs = files::saveTargets(*save, " of --save-as");
    if (options.saveSettings) outputs.push_back(settingsInUse(form));
    if (!options.exportPath.empty()) outputs.push_back({"the workbook of --export", options.exportPath});
    if (!options.pdfPath.empty()) outputs.push_back({"the PDF of --pdf", options.pdfPath});
    return outputs;
}

// A failed export, told as the window tells it; a value at fault that comes
// from the settings file names that file and line, where the user puts it right.
void tellExportFailure(const ExportedWorkbook& failed, const Form& form) {
    std::cerr << text::shownEscaped(failureMessage(failed)) << '\n';
    // Without an input's name no single value is at fault, and there is no settings line to look
    // up. The second message appears only when settingsLineOf finds a line for that input.
    if (failed.failure.input.empty()) return;
    if (const auto line = files::settingsLineOf(form, failed.failure.input))
        say(files::settingsPath(form) + ": line " + std::to_string(*line) + ": the value of " + failed.failure.input +
            " comes from here");
}

// A job open for editing in a window elsewhere is not saved over: its holder
// would lose the changes. Returns why, empty when the target is free.
std::string lockedTarget(const Options& options, const Form& form) {
    if (options.saveAsPath.empty()) return {};
    // The path comes from the same savePaths call that runHeadless uses for the save, so the lock
    // looked up belongs to the file that would be written.
    const std::string target = files::savePaths(form, options.saveAsPath).mainPath;
    const std::optional<files::LockHolder> holder = files::lockHolder(target);
    if (!holder) return {};
    std::string who = holder->user.empty() ? "an unknown user" : holder->user;
    if (!holder->machine.empty()) who += " on " + holder->machine;
    return target + " is open for editing by " + who + (holder->since ? " since " + localTime(holder->since) : "") +
           " (lock file " + files::lockPath(target) + "); nothing is written" +
           (files::staleLock(*holder, target) ? ". The lock seems left behind: remove the lock file if no one has the job open" : "");
}

}  // namespace

Options parse(const std::vector<std::string>& args) {
    Options o;
    if (asksForHelp(args)) {  // whatever else is given; --settings-dir names the file in use
        o.help = true;
        // No error is raised here. A --settings-dir that comes last has no value and is passed
        // over; when it is given more than once, the last one counts.
        for (std::size_t i = 0; i + 1 < args.size() && args[i] != "--"; ++i)
            if (args[i] == "--settings-dir") o.settingsDir = args[i + 1];
        return o;
    }
    std::set<std::string> seen;
    // Returns the argument after the option and moves the caller's index onto it, so the loop
    // doesn't read the value as an argument of its own. The value may itself begin with a dash:
    // after "--export" even "--pdf" is taken as a path. Only --set may be repeated, which is why
    // it never enters `seen`.
    auto needValue = [&](std::size_t& i) -> const std::string& {
        const std::string& option = args[i];
        if (i + 1 >= args.size() || args[i + 1].empty()) throw std::invalid_argument(option + " needs a value");
        if (option != "--set" && !seen.insert(option).second) throw std::invalid_argument(option + " is given twice");
        return args[++i];
    };
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // A lone "-" is too short for an option and counts as a file name. An empty argument lands
        // here too and is refused below; that keeps an empty projectFile a reliable sign that none
        // was given.
        if (optionsEnded || a.size() < 2 || a[0] != '-') {
            if (!o.projectFile.empty()) throw std::invalid_argument("more than one project file");
            if (a.empty()) throw std::invalid_argument("an empty project file name");
            o.projectFile = a;
        } else if (a == "--") {
            optionsEnded = true;
        } else if (a == "--export") {
            o.exportPath = needValue(i);
        } else if (a == "--pdf") {
            o.pdfPath = needValue(i);
        } else if (a == "--settings-dir") {
            o.settingsDir = needValue(i);
        } else if (a == "--today") {
            o.today = parseDate(needValue(i));
        } else if (a == "--set") {
            const std::string& kv = needValue(i);
            // The first "=" divides name and value, so "Edit55=a=b" sets Edit55 to "a=b".
            // "Edit55=" is valid and sets an empty value; "=a" has no name and is refused.
            const auto eq = kv.find('=');
            if (eq == std::string::npos || eq == 0) throw std::invalid_argument("--set wants NAME=VALUE");
            if (!text::isUtf8(kv)) throw std::invalid_argument("--set " + kv.substr(0, eq) + ": the value is not UTF-8 text");
            o.sets.emplace_back(kv.substr(0, eq), kv.substr(eq + 1));
        } else if (a == "--save-as") {
            o.saveAsPath = needValue(i);
        } else if (a == "--save-settings") {
            o.saveSettings = true;
        } else if (a == "--version") {
            o.version = true;
        } else if (a == "--check") {
            o.check = true;
        } else if (a == "--list-inputs") {
            o.listInputs = true;
        } else {
            throw std::invalid_argument("unknown option " + a);
        }
    }
    // Nothing given is silently dropped.
    const char* const needs = " needs --export, --pdf, --save-as, --save-settings or --check";
    // These checks wait until the loop is over because options come in any order: --set may stand
    // before the --export that it needs.
    if (!o.headless() && !o.sets.empty()) throw std::invalid_argument(std::string("--set") + needs);
    if (!o.headless() && o.today) throw std::invalid_argument(std::string("--today") + needs);
    if (o.check && o.writes())
        throw std::invalid_argument("--check writes nothing: it goes with none of --export, --pdf, --save-as, --save-settings");
    // The count covers every argument, so a repeated --version, or --version together with
    // --list-inputs, is refused as well.
    if ((o.version || o.listInputs) && args.size() > 1)
        throw std::invalid_argument(std::string(o.version ? "--version" : "--list-inputs") + " takes no other arguments");
    return o;
}

int printText(const Options& options, const std::string& executablePath, std::ostream& out) {
    // Help comes first, and parse has then filled in nothing but settingsDir. That is enough for
    // settingsFolderFor to name the folder a run with the same --settings-dir would use. The
    // folder is joined to "krb.ini" as plain text, so it has to end in a separator.
    if (options.help) {
        out << kUsage << kOptions
            << "\nThe settings file krb.ini is DIR/krb.ini with --settings-dir DIR; otherwise the one\n"
               "beside the program when it exists there and that folder is writable (a copied\n"
               "program, never an installed one); otherwise\n"
            << platform::userSettingsFolderRule() << ".\n"
            << "Settings file in use: "
            << settingsFolderFor(options, executablePath) << "krb.ini\n"
            << "\nThe user's guide in Japanese (F1 in the window): "
            << platform::utf8Path(guideFor(platform::filesystemPath(executablePath))) << '\n'
            << kExitCodes;
    } else if (options.version) {
        out << "kanrobe " << KANROBE_VERSION << '\n';
    } else if (options.listInputs) {
        for (const Control& control : controls())
            out << control.name << '\t' << kindName(control.kind) << '\t' << screenName(control.screen) << '\t'
                << inputCaption(control) << '\n';
    }
    return 0;
}

void applySet(Form& form, const std::string& name, const std::string& value) {
    // The kind found here decides how the value is read, so the lookup has to come before any
    // setter, and an unknown name leaves the form unchanged.
    const Control* control = findControl(name);
    if (!control) throw std::invalid_argument("no input named " + name + " (--list-inputs shows them all)");
    switch (control->kind) {
    case Kind::Text:
    case Kind::List:
        form.setText(name, value);
        break;
    case Kind::Box:
    case Kind::Option:
        // Any other text matches neither line and leaves the input as it was.
        if (value == "1") form.setChecked(name, true);
        if (value == "0") form.setChecked(name, false);
        break;
    case Kind::Lines: {
        std::vector<std::string> lines;
        std::size_t start = 0;
        // An empty value means no lines at all, not one empty line. Otherwise there is one line
        // more than there are newlines: "a\nb" gives "a" and "b", and "a\n" gives "a" and an empty
        // line.
        if (!value.empty()) {
            for (std::size_t nl; (nl = value.find('\n', start)) != std::string::npos; start = nl + 1)
                lines.push_back(value.substr(start, nl - start));
            lines.push_back(value.substr(start));
        }
        form.setLines(name, std::move(lines));
        break;
    }
    }
}

void say(const std::string& message) { std::cerr << "kanrobe: " << text::shownEscaped(message) << '\n'; }

// ownSettingsFolder is empty for an installed program, which leaves no folder beside the program
// to consider. Help and loadJob both ask here, so the folder printed is the folder read.
std::string settingsFolderFor(const Options& options, const std::string& executablePath) {
    return files::settingsFolder(platform::utf8Path(ownSettingsFolder(platform::filesystemPath(executablePath))),
                                options.settingsDir);
}

namespace {

// Returns the exit code so that a caller can report and leave in one statement.
int fail(const std::string& message) {
    say(message);
    return 1;
}

// Creation, the project file and each --set, in design order. Returns the
// exit code of a run that cannot go on, or 0.
int loadJob(Form& form, const Options& options, const std::string& executablePath) {
    const std::string settingsFolder = settingsFolderFor(options, executablePath);

    // A file that cannot be read ends the run before anything is written: a
    // later save would put the defaults in place of what was not read.
    try {
        // 1. Window creation; the settings folder stands in for the executable's.
        form.FormCreate(options.today.value_or(systemToday()), executablePath, [&] {
            // Button3Click receives nothing but the form, so the folder has to be in strFilePath
            // before it is called.
            form.strFilePath = settingsFolder;
            files::Button3Click(form);
        });
        // 2. The command-line open: project file, then the settings file again.
        if (!options.projectFile.empty()) {
            // The calls below take no path, so FileName has to be set before them. An exception
            // from any of them ends in the catch, and the half-filled form is then never saved or
            // exported.
            form.FileName = options.projectFile;
            form.Button1Click();
            files::Button2Click(form);
            files::Button3Click(form);
        }
    } catch (const std::exception& e) {
        return fail(e.what());
    }

    // 3. --set, in order.
    for (const auto& [name, value] : options.sets) {
        // The sets come after both files and so override what was loaded; of two sets for one text
        // input the later one stays. An unknown name can be told only here, since parse doesn't
        // look names up, yet it ends like other bad usage, with the usage text and code 2.
        try {
            applySet(form, name, value);
        } catch (const std::invalid_argument& e) {
            say(e.what());
            std::cerr << kUsage;
            return 2;
        }
    }
    return 0;
}

}  // namespace

int runCheck(const Options& options, const std::string& executablePath, std::ostream& out) {
    Form form;
    if (const int failed = loadJob(form, options, executablePath)) return failed;
    // The form is examined without an OutputSet or any save, which is how --check leaves the disk
    // alone. The list goes to `out` and the count to standard error, so redirected output holds
    // only one line per value.
    const std::vector<FailureCause> refused = checkForm(form, workbook::embeddedApplication());
    for (const FailureCause& cause : refused) out << text::shownEscaped(refusalInJapanese(cause)) << '\n';
    if (refused.empty()) return 0;
    say("the export would refuse " + std::to_string(refused.size()) + (refused.size() == 1 ? " value" : " values") +
        (options.projectFile.empty() ? std::string() : " of " + options.projectFile));
    return 1;
}

int runHeadless(const Options& options, const std::string& executablePath, const PdfWriter& writePdf) {
    Form form;
    if (const int failed = loadJob(form, options, executablePath)) return failed;

    // 4. Save does nothing at all without a job name; here that must not pass for success.
    if (!options.saveAsPath.empty() && form.text("Edit55").empty())
        return fail("the job name (Edit55) is empty, so the project is not saved");
    if (const std::string held = lockedTarget(options, form); !held.empty()) return fail(held);

    // Every file the run writes is checked, and every value the export
    // checks, before the first is written; a write that still fails puts
    // back what the run wrote before it.
    std::optional<files::SavePaths> save;
    // Worked out once and used both for the list of targets and for the write, so what is checked
    // is what is written.
    if (!options.saveAsPath.empty()) save = files::savePaths(form, options.saveAsPath);
    std::optional<storage::OutputSet> outputs;
    try {
        // The optional lets the set be built inside the try, where its constructor may throw, and
        // still live on until undo() or keep() at the end.
        outputs.emplace(runOutputs(options, form, save), runInputs(options, form));
    } catch (const std::exception& e) {
        return fail(e.what());
    }
    // The job and the settings as they stand, before the export writes its dates into the form.
    const std::string project = save ? files::encodeLines(files::projectLines(form)) : std::string();
    // Stays empty when the settings aren't to be saved; step 5 tests the same option and then
    // never reads it.
    const std::string settings = options.saveSettings ? files::settingsBytes(form) : std::string();
    ExportedWorkbook result;
    if (!options.exportPath.empty() || !options.pdfPath.empty()) {
        // One workbook serves both --export and --pdf, so it is built even when only the PDF is
        // wanted. None of the steps below has run yet, so a failure here returns with nothing to
        // undo.
        result = Button128Click(form, workbook::embeddedApplication());
        if (!result.workbook) {
            tellExportFailure(result, form);
            return 1;
        }
    }

    // The steps keep the order that the help text promises. When the PDF fails, the project,
    // settings and workbook written before it are all put back.
    try {
        if (save) files::writeProject(*save, project);                                      // 4.
        if (options.saveSettings) files::writeSettings(form, settings);                     // 5.
        if (!options.exportPath.empty()) result.workbook->saveCopyAs(options.exportPath);  // 6.
        if (!options.pdfPath.empty()) writePdf(*result.workbook, options.pdfPath);         // 7.
    } catch (const std::exception& e) {
        // The cause is printed before undo() runs, so the user reads first what went wrong and
        // then what became of the files.
        say(e.what());
        return fail(outputs->undo());  // what the run had written, put back
    }
    // Reached only when every requested file has been written; from here on the new files stand.
    outputs->keep();
    return 0;
}

}  // namespace krb::cli
