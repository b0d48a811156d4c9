// The project file (.kpl): every input of a job, one value per line,
// identified by position only, and its dated backup.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "files/file_error.h"
#include "inputs/form.h"
#include "storage/output_set.h"

namespace krb::files {

// The lines of the project file for the inputs as they stand now.
std::vector<std::string> projectLines(const Form& form);
// The inputs whose values those lines hold, each once.
const std::vector<std::string>& projectInputs();
// Reads the bytes of a project file into the inputs in file order. The first
// error ends the reader at once: the inputs set so far keep their new values
// and ReadError names the line and what was wrong with it.
void readProject(Form& form, std::string bytes);

// Button2Click: reads the file named by form.FileName into the inputs, as
// readProject does, but only a file that can be read to its end: one that
// cannot changes no input, and its ReadError names the file too.
void Button2Click(Form& form);

// Where Save writes for a path chosen in the save dialog.
struct SavePaths {
    std::string mainPath;    // the project file: the path chosen, with ".kpl" unless it ends in kpl
    std::string fileName;    // the new value of FileName: the path chosen without a ".kpl"
    std::string backupPath;  // FileName + "[" + the document date (backup_name.h) + "].bak", in the same folder
};
SavePaths savePaths(const Form& form, const std::string& chosenPath);

// The project file and its backup, as a save's outputs; `whose` follows
// their names in messages (" of --save-as").
std::vector<storage::RunFile> saveTargets(const SavePaths& paths, std::string_view whose = {});
// Writes the project file's bytes to the project file, then to the backup.
// Throws FileError.
void writeProject(const SavePaths& paths, const std::string& bytes);

// Save for a path chosen in the save dialog: both files or neither. Each is
// checked before either is written; when the backup then fails, the project
// file is put back as it was. Sets FileName once both are written. Throws
// FileError naming the file that failed and saying what was put back.
void saveProjectAs(Form& form, const std::string& chosenPath);

// For the open and save dialogs of the window.
inline constexpr std::string_view kProjectFilter = "kpl|*.kpl";
// The file-name part (after the last backslash, slash or colon) of
// "施工計画書【" + Edit55 + "】"; empty when Edit55 is empty.
std::string suggestedFileName(const Form& form);
// The folder part of FileName, ending with its delimiter; empty when none.
std::string initialFolder(const std::string& fileName);

}  // namespace krb::files
