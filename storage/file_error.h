// A file that cannot be read or written. what() is the text of the command
// line; the file and the system's reason come with it, so that the window
// can say the same in its own words.
#pragma once

#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

namespace krb::storage {

class FileError : public std::runtime_error {
public:
    explicit FileError(const std::string& what, std::string path = {}, std::error_code cause = {})
        : std::runtime_error(what), path_(std::move(path)), cause_(cause) {}

    // The file concerned; empty where the text alone names it.
    const std::string& path() const { return path_; }
    // The system's reason (an errno value); empty for a reason of our own.
    std::error_code cause() const { return cause_; }
    // Another program has the file open, so that it cannot be replaced now.
    bool inUse() const { return cause_ == std::errc::device_or_resource_busy; }
    // Those programs, where the system can tell.
    const std::vector<std::string>& usedBy() const { return usedBy_; }

private:
    friend FileError cannotWrite(const std::string& path, int error);
    std::string path_;
    std::error_code cause_;
    std::vector<std::string> usedBy_;
};

// "Cannot write PATH: REASON", the reason being the system's text for an
// errno value ("No space left on device") or a text of its own. A file in
// use names the programs that have it open and what to do.
FileError cannotWrite(const std::string& path, int error);
// A reason in words of its own, with the errno value it comes nearest, if any.
FileError cannotWrite(const std::string& path, const std::string& reason, int error = 0);

}  // namespace krb::storage
