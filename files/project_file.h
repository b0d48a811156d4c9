// The project file (.kpl): every input of a job, one value per line,
// identified by position only, and its dated backup.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "inputs/form.h"

namespace krb::files {

// A file that cannot be read or written; what() is the text shown to the user.
struct FileError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The lines of the project file for the inputs as they stand now.
std::vector<std::string> projectLines(const Form& form);
// Applies the lines to the inputs in file order; stops silently at the first error.
void applyProjectLines(Form& form, const std::vector<std::string>& lines);

// Button2Click: reads the file named by form.FileName into the inputs.
// Any error ends the reader at once and silently.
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

}  // namespace krb::files
