// A new folder only this user can enter, under the system's temporary folder
// (TMPDIR), removed with everything in it when the object goes.
#pragma once

#include <filesystem>

namespace krb::print {

class PrivateFolder {
public:
    PrivateFolder();  // throws std::filesystem::filesystem_error
    ~PrivateFolder();
    PrivateFolder(const PrivateFolder&) = delete;
    PrivateFolder& operator=(const PrivateFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace krb::print
