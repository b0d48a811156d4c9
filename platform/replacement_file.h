// The system's part of replacing a file without ever leaving half of it: a
// new file beside the target, filled, put on the disk and then in the
// target's place in one step. storage/replace_file.h builds the whole
// operation on it (links, the target's kind, the messages).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <system_error>

namespace krb::platform {

// Why a new file named `name` could not be made in `folder`, as far as can
// be told without making it: the folder is missing, is no folder or may not
// be written to, or the name is too long for its file system. Empty when
// nothing stands in the way.
std::error_code refusalToCreate(const std::string& folder, const std::string& name);

class ReplacementFile {
public:
    // A new, empty file in `target`'s folder under a short name of its own,
    // so that it fits whatever the target's length. Until it is put in place
    // it is removed when the object goes, and also when the program is
    // interrupted or terminated (the program then ends as it would have).
    // Throws std::system_error.
    explicit ReplacementFile(const std::string& target);
    ~ReplacementFile();
    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;

    // For a library that writes to a path of its own.
    const std::string& path() const;
    void write(std::string_view bytes);  // throws std::system_error

    // The data on the disk; the permissions of the file replaced (or those of
    // a new file); then the new file in the target's place and that change
    // itself on the disk. Throws std::system_error.
    void putInPlace();

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace krb::platform
