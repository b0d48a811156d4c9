// A file that cannot be read or written. what() is the text of the command
// line; the file and the system's reason come with it, so that the window
// can say the same in its own words.
#pragma once

#include <stdexcept>
#include <string>
#include <system_error>

namespace krb::storage {

class FileError : public std::runtime_error {
public:
    explicit FileError(const std::string& what, std::string path = {}, std::error_code cause = {})
        : std::runtime_error(what), path_(std::move(path)), cause_(cause) {}

    // The file concerned; empty where the text alone names it.
    const std::string& path() const { return path_; }
    // The system's reason (an errno value); empty for a reason of our own.
    std::error_code cause() const { return cause_; }

private:
    std::string path_;
    std::error_code cause_;
};

// "Cannot write PATH: REASON", the reason being the system's text for an
// errno value ("No space left on device") or a text of its own.
FileError cannotWrite(const std::string& path, int error);
// A reason in words of its own, with the errno value it comes nearest, if any.
FileError cannotWrite(const std::string& path, const std::string& reason, int error = 0);

}  // namespace krb::storage
