#include "files/project_file.h"

#include "files/backup_name.h"
#include "files/line_layout.h"
#include "files/text_codec.h"
#include "files/whole_file.h"
#include "platform/utf8_path.h"
#include "storage/output_set.h"

namespace krb::files {

namespace {

using enum Encoding;

// Lines 1 to 253.
const std::vector<Field>& fixedPart() {
    static const std::vector<Field> fields = expand({
        {"Edit", 1},                  //   1 own company name
        {"Edit", 2},                  //   2 branch office
        {"Edit", 3},                  //   3 own telephone
        {"Edit", 12},                 //   4 own site agent
        {"Edit", 55},                 //   5 job name
        {"Edit", 59},                 //   6 job site
        {"Edit", 61},                 //   7 main contractor
        {"Edit", 63},                 //   8 client
        {"Edit", 65},                 //   9 design and supervision office
        {"Edit", 84},                 //  10 start date
        {"Edit", 85},                 //  11 completion date
        {"ComboBox", 10},             //  12 colour number
        {"Edit", 108},                //  13 use of the building
        {"Edit", 109},                //  14 basement storeys
        {"Edit", 110},                //  15 storeys above ground
        {"Edit", 111},                //  16 total floor area
        {"Edit", 121},                //  17 total transformer capacity
        {"Edit", 122, 209},           //  18-105 general provisions, outline, structure
        {"ComboBox", 15, 95},         // 106-186 list fields (ComboBox19 hidden, carried through)
        {"CheckBox", 4, 41, Box},     // 187-224 section and detail boxes
        {"RadioButton", 24, 24, Option},  // 225 high-voltage service
        {"RadioButton", 25, 25, Option},  // 226 low-voltage service
        {"RadioButton", 26, 26, Option},  // 227 standard-use generator
        {"RadioButton", 27, 27, Option},  // 228 emergency generator
        {"Edit", 210},                // 229 site office telephone
        {"CheckBox", 42, 58, Box},    // 230-246 the chapter boxes
        {"Edit", 211},                // 247 design office telephone
        {"Edit", 212},                // 248 main contractor's site agent telephone
        {"Edit", 213},                // 249 own site agent telephone
        {"Edit", 214},                // 250 start date of the overall schedule
        {"ComboBox", 96},             // 251 tiers of the overall schedule
        {"CheckBox", 59, 59, Box},    // 252 shade Sundays
        {"RadioButton", 1, 2, Switch},  // 253 outline type: "0" electrical, "1" other equipment
    });
    return fields;
}

// After the 24 trade blocks.
const Field kClosingLine{"Edit29", Text, {}};  // electric power company

constexpr std::string_view kExtension = "kpl";
constexpr std::string_view kDottedExtension = ".kpl";

}  // namespace

std::vector<std::string> projectLines(const Form& form) {
    std::vector<std::string> lines;
    for (const Field& field : fixedPart()) writeField(form, field, lines);
    writeTradeBlocks(form, lines);
    writeField(form, kClosingLine, lines);
    return lines;
}

const std::vector<std::string>& projectInputs() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        // A switch line holds the state of the control "1" chooses.
        for (const Field& field : fixedPart())
            all.push_back(field.encoding == Switch ? field.partner : field.name);
        for (const TradeBlock& block : tradeBlocks())
            for (std::string_view name : {block.box, block.name, block.lines}) all.emplace_back(name);
        all.push_back(kClosingLine.name);
        return all;
    }();
    return names;
}

namespace {

void readProjectLines(LineReader& reader, Form& form) {
    reader.applyAll(form, fixedPart());
    reader.applyTradeBlocks(form);
    reader.apply(form, kClosingLine);
}

}  // namespace

void readProject(Form& form, std::string bytes) {
    readLines(std::move(bytes), [&](LineReader& reader) { readProjectLines(reader, form); });
}

// What a damaged file would leave half read never reaches the job, nor a
// later save of it.
void Button2Click(Form& form) {
    readFileLines(form.FileName, [&](LineReader& reader) { readProjectLines(reader, form); }, Taking::WholeOrNothing);
}

// A name ending in "kpl" is taken as it is; only a real ".kpl" leaves the
// name the backup is made from, so that "sub/kpl" keeps its backup in sub/.
SavePaths savePaths(const Form& form, const std::string& chosenPath) {
    SavePaths paths;
    paths.mainPath = chosenPath.ends_with(kExtension) ? chosenPath : chosenPath + std::string(kDottedExtension);
    paths.fileName = chosenPath.ends_with(kDottedExtension)
                         ? chosenPath.substr(0, chosenPath.size() - kDottedExtension.size())
                         : chosenPath;
    paths.backupPath =
        paths.fileName + "[" + backupDate(form.text("Edit90"), form.text("Edit91"), form.text("Edit92")) + "].bak";
    return paths;
}

std::vector<storage::RunFile> saveTargets(const SavePaths& paths, std::string_view whose) {
    return {{"the project file" + std::string(whose), paths.mainPath}, {"the backup" + std::string(whose), paths.backupPath}};
}

void writeProject(const SavePaths& paths, const std::string& bytes) {
    replaceWholeFile(paths.mainPath, bytes);
    replaceWholeFile(paths.backupPath, bytes);
}

void saveProjectAs(Form& form, const std::string& chosenPath) {
    const SavePaths paths = savePaths(form, chosenPath);
    storage::OutputSet outputs(saveTargets(paths));
    const std::string bytes = encodeLines(projectLines(form));
    try {
        writeProject(paths, bytes);
    } catch (const FileError& e) {
        throw FileError(e.what() + ("; " + outputs.undo()), e.path(), e.cause());
    }
    outputs.keep();
    form.FileName = paths.fileName;
}

std::string suggestedFileName(const Form& form) {
    const std::string& job = form.text("Edit55");
    if (job.empty()) return {};
    const std::string name = "施工計画書【" + job + "】";
    const std::size_t delimiter = name.find_last_of("\\/:");
    return delimiter == std::string::npos ? name : name.substr(delimiter + 1);
}

std::string initialFolder(const std::string& fileName) {
    const std::size_t delimiter = fileName.find_last_of(platform::kPathSeparators);
    return delimiter == std::string::npos ? std::string() : fileName.substr(0, delimiter + 1);
}

}  // namespace krb::files
