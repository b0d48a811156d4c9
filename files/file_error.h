// A file that cannot be read or written; what() is the text of the command
// line. A file that cannot be read whole says what stopped the reader and
// where, so that the window can say it in its own words.
#pragma once

#include <cstddef>
#include <string>

#include "storage/file_error.h"

namespace krb::files {

using storage::FileError;

enum class ReadFault {
    Refused,         // the system's reason is the error's cause()
    Folder,          // a folder, not a file
    NotRegularFile,  // a FIFO, a device: never read
    TooLarge,        // larger than kLargestFileBytes
    Empty,           // not a single line
    EndsEarly,       // ends after `line`, before its last value
    NotWholeNumber,  // `line` should hold a count; `value` is what it holds
};

struct ReadFailure {
    ReadFailure(ReadFault fault = ReadFault::Refused, std::size_t line = 0, std::string value = {})
        : fault(fault), line(line), value(std::move(value)) {}
    ReadFault fault;
    std::size_t line;
    std::string value;
};

class ReadError : public FileError {
public:
    ReadError(const std::string& what, ReadFailure failure, std::string path = {}, std::error_code cause = {})
        : FileError(what, std::move(path), cause), failure_(std::move(failure)) {}

    const ReadFailure& failure() const { return failure_; }
    // The same error found in the file at `path`, which its text then names first.
    ReadError inFile(const std::string& path) const { return {path + ": " + what(), failure_, path, cause()}; }

private:
    ReadFailure failure_;
};

}  // namespace krb::files
