// The program's entry as both executables share it: the command line is
// read, and a headless run is done here; otherwise the window is shown by
// `showWindow`. `kanrobe` itself never loads Qt: it hands a window run to
// the window program, and a run with --pdf to the PDF program
// (program_layout.h).
#pragma once

#include <filesystem>
#include <functional>

#include "app/cli/command_line.h"

namespace krb::cli {

// Returns the process exit code: 2 on bad usage. A program that cannot draw
// (no `writePdf`) hands a run with --pdf whole to the PDF program.
int programMain(int argc, char** argv, const std::function<int(const Options&)>& showWindow,
                const PdfWriter& writePdf = {});

// Replaces this process with the window program of this `kanrobe`,
// given the same arguments; returns 1 with a message when it cannot start.
int execWindowProgram(int argc, char** argv);

// Replaces this process with the PDF program of this `kanrobe`, given the
// same arguments; returns 1 with a message when it cannot start.
int execPdfProgram(int argc, char** argv);

// With the executable's own extension (.exe on Windows). Their names differ
// from `kanrobe` also where case does not count in names.
inline constexpr const char* kWindowProgram = "kanrobe-window";
// Draws the PDF: `kanrobe` itself loads no Qt.
inline constexpr const char* kPdfProgram = "kanrobe-pdf";

// This process's executable.
std::filesystem::path executablePath(char** argv);

}  // namespace krb::cli
