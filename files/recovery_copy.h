// Recovery copies: while a job has unsaved changes, a copy of it in the
// settings folder's recovery/, one file per open job, so that a program that
// stops without saving (killed, logged out, the power gone) loses nothing.
// A copy holds the job as its project file would, after a few lines that
// say where the job came from (its project file, or none), when, and on
// which machine; its name says which process keeps it:
//
//   recovery/copy-PID-N.kpr
//
// A copy whose process has ended on this machine is left over, to be
// offered at the next start.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "inputs/form.h"

namespace krb::files {

struct RecoveryCopy {
    std::string path;         // the copy's own file
    std::string projectPath;  // the job's project file; empty for a job never saved
    std::int64_t time = 0;    // when it was written, seconds since 1970 UTC
    std::string machine;
    std::string jobName;      // Edit55 of the copy
};

std::string recoveryFolder(const std::string& settingsFolder);

// The copy a job of this process keeps; `serial` tells its jobs apart.
std::string recoveryCopyPath(const std::string& settingsFolder, int serial);

// The bytes of a copy of the job: the project file's lines, encoded as it is.
std::string recoveryBytes(const std::vector<std::string>& projectLines, const std::string& projectPath);

// Writes the copy safely (the project file's own replacement), making the
// folder first. Throws FileError.
void writeRecoveryCopy(const std::string& copyPath, const std::string& bytes);

// Copies in the folder whose process has ended on this machine, newest first.
std::vector<RecoveryCopy> leftOverCopies(const std::string& settingsFolder);

// Takes a left-over copy for this process (renamed to `copyPath`), so that
// no other start offers it too. False when another took it first.
bool claimCopy(RecoveryCopy& copy, const std::string& copyPath);

// Reads the job of a copy into the form, whole or not at all: throws
// ReadError (naming the copy and the line) and leaves the form as it was.
void readRecoveryCopy(const RecoveryCopy& copy, Form& form);

void removeRecoveryCopy(const std::string& copyPath);

}  // namespace krb::files
