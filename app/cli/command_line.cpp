#include "app/cli/command_line.h"

#include <ctime>
#include <filesystem>
#include <iostream>
#include <stdexcept>

#include "export/export_run.h"
#include "print/interrupt_stop.h"
#include "print/pdf_export.h"
#include "workbook/application.h"
#include "files/project_file.h"
#include "files/settings_file.h"
#include "files/settings_location.h"

namespace krb::cli {

const char* const kUsage =
    "usage: kanrobe [PROJECT.kpl]\n"
    "       kanrobe [--export OUT.xlsx] [--pdf OUT.pdf] [--settings-dir DIR] [--today Y/M/D]\n"
    "               [--set NAME=VALUE]... [--save-as PATH] [--save-settings] [PROJECT.kpl]\n"
    "The second form, with --export, --pdf, --save-as or --save-settings, runs without a window.\n"
    "--pdf prints the workbook to a PDF through LibreOffice (libreoffice-calc-nogui).\n"
    "The settings file krb.ini is DIR/krb.ini with --settings-dir DIR; otherwise the one beside\n"
    "the program when it exists there and that folder is writable; otherwise\n"
    "$XDG_CONFIG_HOME/kanrobe/krb.ini (~/.config/kanrobe/krb.ini).\n";

namespace {

Date parseDate(const std::string& text) {
    Date d;
    char slash1 = 0, slash2 = 0;
    std::size_t pos = 0;
    try {
        d.year = std::stoi(text, &pos);
        slash1 = text.at(pos);
        std::string rest = text.substr(pos + 1);
        d.month = std::stoi(rest, &pos);
        slash2 = rest.at(pos);
        std::string tail = rest.substr(pos + 1);
        d.day = std::stoi(tail, &pos);
        if (pos != tail.size()) throw std::invalid_argument("");
    } catch (const std::exception&) {
        throw std::invalid_argument("--today wants Y/M/D, not " + text);
    }
    if (slash1 != '/' || slash2 != '/' || d.month < 1 || d.month > 12 || d.day < 1 || d.day > 31)
        throw std::invalid_argument("--today wants Y/M/D, not " + text);
    return d;
}

Date systemToday() {
    const std::time_t now = std::time(nullptr);
    const std::tm* local = std::localtime(&now);
    return {local->tm_year + 1900, local->tm_mon + 1, local->tm_mday};
}

}  // namespace

Options parse(const std::vector<std::string>& args) {
    Options o;
    auto needValue = [&](std::size_t& i) -> const std::string& {
        if (i + 1 >= args.size()) throw std::invalid_argument(args[i] + " needs a value");
        return args[++i];
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--export") {
            o.exportPath = needValue(i);
        } else if (a == "--pdf") {
            o.pdfPath = needValue(i);
        } else if (a == "--settings-dir") {
            o.settingsDir = needValue(i);
        } else if (a == "--today") {
            o.today = parseDate(needValue(i));
        } else if (a == "--set") {
            const std::string& kv = needValue(i);
            const auto eq = kv.find('=');
            if (eq == std::string::npos || eq == 0) throw std::invalid_argument("--set wants NAME=VALUE");
            o.sets.emplace_back(kv.substr(0, eq), kv.substr(eq + 1));
        } else if (a == "--save-as") {
            o.saveAsPath = needValue(i);
        } else if (a == "--save-settings") {
            o.saveSettings = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a.starts_with("--")) {
            throw std::invalid_argument("unknown option " + a);
        } else if (o.projectFile.empty()) {
            o.projectFile = a;
        } else {
            throw std::invalid_argument("more than one project file");
        }
    }
    return o;
}

void applySet(Form& form, const std::string& name, const std::string& value) {
    const Control* control = findControl(name);
    if (!control) throw std::invalid_argument("no input named " + name);
    switch (control->kind) {
    case Kind::Text:
    case Kind::List:
        form.setText(name, value);
        break;
    case Kind::Box:
    case Kind::Option:
        if (value == "1") form.setChecked(name, true);
        if (value == "0") form.setChecked(name, false);
        break;
    case Kind::Lines: {
        std::vector<std::string> lines;
        std::size_t start = 0;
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

std::string settingsFolderFor(const Options& options, const std::string& executablePath) {
    return files::settingsFolder(std::filesystem::path(executablePath).parent_path().string(), options.settingsDir);
}

int runHeadless(const Options& options, const std::string& executablePath) {
    Form form;
    const std::string settingsFolder = settingsFolderFor(options, executablePath);
    auto readSettings = [&] {
        form.strFilePath = settingsFolder;
        try {
            files::Button3Click(form);
        } catch (const std::exception& e) {
            std::cerr << "kanrobe: " << e.what() << '\n';  // the window would show it and go on
        }
    };
    // 1. Window creation; the settings folder stands in for the executable's.
    form.FormCreate(options.today.value_or(systemToday()), executablePath, readSettings);

    // 2. The command-line open: project file, then the settings file again.
    if (!options.projectFile.empty()) {
        form.FileName = options.projectFile;
        form.Button1Click();
        files::Button2Click(form);
        readSettings();
    }

    // 3. --set, in order.
    for (const auto& [name, value] : options.sets) {
        try {
            applySet(form, name, value);
        } catch (const std::invalid_argument& e) {
            std::cerr << "kanrobe: " << e.what() << '\n' << kUsage;
            return 2;
        }
    }

    // 4. Save does nothing at all without a job name; here that must not pass for success.
    if (!options.saveAsPath.empty() && form.text("Edit55").empty()) {
        std::cerr << "kanrobe: the job name (Edit55) is empty, so the project is not saved\n";
        return 1;
    }
    try {
        if (!options.saveAsPath.empty()) files::saveProjectAs(form, options.saveAsPath);  // 4.
        if (options.saveSettings) files::Button79Click(form);                              // 5.
    } catch (const std::exception& e) {
        std::cerr << "kanrobe: " << e.what() << '\n';
        return 1;
    }

    if (!options.exportPath.empty() || !options.pdfPath.empty()) {  // 6.
        ExportedWorkbook result = Button128Click(form, [] { return workbook::createApplication(); });
        if (!result.workbook) {
            std::cerr << kExportFailedMessage << '\n';
            return 1;
        }
        try {
            if (!options.exportPath.empty()) result.workbook->saveCopyAs(options.exportPath);
            if (!options.pdfPath.empty()) {  // 7.
                const print::InterruptStop interrupt;
                print::exportPdf(*result.workbook, options.pdfPath, {.stop = interrupt.token()});
            }
        } catch (const std::exception& e) {
            std::cerr << "kanrobe: " << e.what() << '\n';
            return 1;
        }
    }
    return 0;
}

}  // namespace krb::cli
