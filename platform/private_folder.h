// A new folder only this user can enter, in the system's folder for
// temporary files, removed with everything in it when the object goes.
#pragma once

#include <string>

namespace krb::platform {

class PrivateFolder {
public:
    PrivateFolder();  // throws std::system_error naming the folder it could not make
    ~PrivateFolder();
    PrivateFolder(const PrivateFolder&) = delete;
    PrivateFolder& operator=(const PrivateFolder&) = delete;

    const std::string& path() const { return path_; }

    // Why the user's own choice of temporary folder (TMPDIR) was passed over
    // for the system's; empty when it was used or none was made.
    const std::string& notice() const { return notice_; }

private:
    std::string path_;
    std::string notice_;
};

}  // namespace krb::platform
