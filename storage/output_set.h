// The files one save or one run writes, all of them or none: every target is
// checked before the first is written, and a run that fails part way puts
// back each file it replaced and removes each file it made, so that nothing
// it wrote stays as though it had succeeded.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "storage/file_error.h"

namespace krb::storage {

struct RunFile {
    std::string what;  // for the user: "the backup of --save-as"
    std::string path;
    bool makesItsFolder = false;  // its writer makes a missing folder first
};

class OutputSet {
public:
    // Throws FileError, before anything is written, when an output would
    // replace an input or another output (compared as files: links followed),
    // or cannot be written (checkReplaceable). Keeps the content of each
    // output that exists, to put it back.
    OutputSet(std::vector<RunFile> outputs, const std::vector<RunFile>& inputs = {});
    // Unless kept, puts back what the run changed.
    ~OutputSet();
    OutputSet(const OutputSet&) = delete;
    OutputSet& operator=(const OutputSet&) = delete;

    // The run succeeded: its files stay.
    void keep() { kept_ = true; }
    // Puts back each output the run changed: the old content where there was
    // a file, none where there was not. Says what it did for a message
    // ("removed what the run had made: …; put back as it was: …", or "nothing
    // was written"), and what it could not undo.
    std::string undo();

private:
    struct Output {
        RunFile file;
        std::optional<std::string> before;  // none: there was no file
    };
    std::vector<Output> outputs_;
    bool kept_ = false;
};

}  // namespace krb::storage
