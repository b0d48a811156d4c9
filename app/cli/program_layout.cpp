/*
 * Tells an installed program from a copied one by the folder of its executable, and derives the
 * places of the window program, the guide and the settings from that one answer in
 * installedProgram.
 */
#include "app/cli/program_layout.h"

#include "app/cli/program.h"

#ifndef KANROBE_INSTALLED_BINDIR
#error "the build names the folders the programs are installed to"
#endif

namespace krb::cli {

namespace fs = std::filesystem;

namespace {

bool sameFolder(const fs::path& a, const fs::path& b) {
    std::error_code errorA, errorB;
    // Symbolic links are resolved, so two spellings of one folder compare equal, and the folders
    // needn't exist. A path that can't be resolved counts as different, which makes the program a
    // copied one.
    const fs::path canonicalA = fs::weakly_canonical(a, errorA), canonicalB = fs::weakly_canonical(b, errorB);
    return !errorA && !errorB && canonicalA.lexically_normal() == canonicalB.lexically_normal();
}

}  // namespace

InstalledFolders installedFolders() { return {KANROBE_INSTALLED_BINDIR, KANROBE_INSTALLED_WINDOWDIR}; }

bool installedProgram(const fs::path& executable) {
    const fs::path folder = executable.parent_path();
    const InstalledFolders installed = installedFolders();
    return sameFolder(folder, installed.command) || sameFolder(folder, installed.window);
}

fs::path windowProgramFor(const fs::path& command) {
    const fs::path name = fs::path(kWindowProgram).replace_extension(command.extension());  // .exe on Windows
    return (installedProgram(command) ? installedFolders().window : command.parent_path()) / name;
}

fs::path guideFor(const fs::path& executable) {
    if (installedProgram(executable)) return KANROBE_INSTALLED_GUIDE;
    return (executable.parent_path() / KANROBE_GUIDE_FROM_PROGRAM).lexically_normal();
}

fs::path ownSettingsFolder(const fs::path& executable) {
    return installedProgram(executable) ? fs::path() : executable.parent_path();
}

}  // namespace krb::cli
