// The project file (.kpl): every input of a job, one value per line,
// identified by position only, and its dated backup.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "files/file_error.h"
#include "inputs/form.h"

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
    std::string mainPath;    // the project file
    std::string fileName;    // the new value of FileName
    std::string backupPath;  // FileName + "[" + Edit90 + Edit91 + Edit92 + "].bak"
};
SavePaths savePaths(const Form& form, const std::string& chosenPath);

// Save for a path chosen in the save dialog: sets FileName, writes the main
// file, then the backup. Throws FileError with the error's text; a file that
// could not be written completely leaves the old one intact.
void saveProjectAs(Form& form, const std::string& chosenPath);

// For the open and save dialogs of the window.
inline constexpr std::string_view kProjectFilter = "kpl|*.kpl";
// The file-name part (after the last backslash, slash or colon) of
// "施工計画書【" + Edit55 + "】"; empty when Edit55 is empty.
std::string suggestedFileName(const Form& form);
// The folder part of FileName, ending with its delimiter; empty when none.
std::string initialFolder(const std::string& fileName);

}  // namespace krb::files
