#include "files/settings_file.h"

#include <filesystem>

#include "files/line_layout.h"
#include "files/text_codec.h"
#include "files/whole_file.h"
#include "inputs/registry.h"
#include "platform/utf8_path.h"

namespace krb::files {

namespace {

using enum Encoding;

constexpr std::string_view kSettingsFileName = "krb.ini";

// Lines 1 to 6; Edit12 comes before Edit3 here, unlike the project file.
const std::vector<Field>& companyPart() {
    static const std::vector<Field> fields = expand({
        {"Edit", 1},                    // 1 own company name
        {"Edit", 2},                    // 2 branch office
        {"Edit", 12},                   // 3 own site agent
        {"Edit", 3},                    // 4 own telephone
        {"ComboBox", 10},               // 5 colour number
        {"RadioButton", 1, 2, Switch},  // 6 outline type
    });
    return fields;
}

// After the 24 trade blocks; any line after it is ignored.
const Field kClosingLine{"Edit29", Text, {}};  // electric power company

void readSettingsLines(LineReader& reader, Form& form) {
    reader.applyAll(form, companyPart());
    reader.applyTradeBlocks(form);
    reader.apply(form, kClosingLine);
}

namespace fs = std::filesystem;

// The first place on the way to `folder` that is taken by something other
// than a folder; empty when there is none.
fs::path takenOnTheWay(const fs::path& folder) {
    fs::path place = folder.root_path();  // a drive ("C:") alone is no place to look at
    for (const fs::path& part : folder.relative_path()) {
        place /= part;
        std::error_code ec;
        const fs::file_status status = fs::status(place, ec);
        if (!fs::exists(status)) break;
        if (!fs::is_directory(status)) return place;
    }
    return {};
}

// The user's configuration folder may not exist yet. When it cannot be
// made, the cause is told as it is, not as the missing folder the write
// would meet next.
void makeFolder(const std::string& folder) {
    if (folder.empty()) return;  // the working folder
    const fs::path path = platform::filesystemPath(folder);
    std::error_code ec;
    fs::create_directories(path, ec);
    if (!ec) return;
    const fs::path taken = takenOnTheWay(path);
    throw FileError("Cannot make the folder " + folder + " for " + std::string(kSettingsFileName) + ": " +
                        (taken.empty() ? ec.message() : platform::utf8Path(taken) + " is a file, not a folder"),
                    folder, taken.empty() ? ec : std::make_error_code(std::errc::not_a_directory));
}

}  // namespace

std::string settingsPath(const Form& form) { return form.strFilePath + std::string(kSettingsFileName); }

std::string settingsBytes(const Form& form) {
    std::vector<std::string> lines;
    for (const Field& field : companyPart()) writeField(form, field, lines);
    writeTradeBlocks(form, lines);
    writeField(form, kClosingLine, lines);
    return encodeLines(lines);
}

void writeSettings(const Form& form, const std::string& bytes) {
    makeFolder(form.strFilePath);
    replaceWholeFile(settingsPath(form), bytes);
}

void Button79Click(const Form& form) { writeSettings(form, settingsBytes(form)); }

void Button3Click(Form& form) {
    const std::string path = settingsPath(form);
    std::error_code ec;
    if (std::filesystem::status(path, ec).type() == std::filesystem::file_type::not_found) return;
    readFileLines(path, [&](LineReader& reader) { readSettingsLines(reader, form); });
}

std::optional<std::size_t> settingsLineOf(const Form& form, std::string_view input) {
    Form read;
    std::optional<std::size_t> line;
    try {
        readFileLines(settingsPath(form), [&](LineReader& reader) {
            reader.onValue([&](std::string_view name, std::size_t number) {
                if (name == input) line = number;
            });
            readSettingsLines(reader, read);
        });
    } catch (const std::exception&) {
        return std::nullopt;
    }
    const Control* control = findControl(input);
    if (!line || !control) return std::nullopt;
    const bool same = control->kind == Kind::Lines ? read.lines(input) == form.lines(input)
                      : control->kind == Kind::Text || control->kind == Kind::List ? read.text(input) == form.text(input)
                                                                                   : read.checked(input) == form.checked(input);
    return same ? line : std::nullopt;
}

}  // namespace krb::files
