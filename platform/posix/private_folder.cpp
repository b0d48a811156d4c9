/*
 * Makes a temporary folder that lives as long as its object: the constructor picks the base and
 * creates it, the destructor removes it with its contents.
 */
#include "platform/private_folder.h"

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace krb::platform {

namespace {

constexpr const char* kSystemTemporaryFolder = "/tmp";

// Why TMPDIR cannot hold the folder; empty when it can or is not set.
std::string unusable(const char* tmpdir) {
    if (!tmpdir || !*tmpdir) return {};
    if (tmpdir[0] != '/') return "it is not an absolute path";
    struct stat st {};
    if (::stat(tmpdir, &st) != 0) return std::strerror(errno);
    if (!S_ISDIR(st.st_mode)) return "it is not a folder";
    // Making an entry in a folder needs both write and search permission.
    if (::access(tmpdir, W_OK | X_OK) != 0) return std::strerror(errno);
    return {};
}

}  // namespace

PrivateFolder::PrivateFolder() {
    const char* tmpdir = std::getenv("TMPDIR");
    std::string base = tmpdir && *tmpdir ? tmpdir : kSystemTemporaryFolder;
    // Only a TMPDIR that is set but unusable leaves a notice; when it is unset or empty, /tmp is
    // used without one.
    if (const std::string why = unusable(tmpdir); !why.empty()) {
        notice_ = "TMPDIR (" + base + ") is not usable: " + why + "; temporary files go to " + kSystemTemporaryFolder;
        base = kSystemTemporaryFolder;
    }
    // mkdtemp overwrites the six X in place, so path_ takes the name afterwards.
    std::string name = base + (base.ends_with('/') ? "" : "/") + "kanrobe-XXXXXX";
    if (!::mkdtemp(name.data()))  // mode 0700
        throw std::system_error(errno, std::generic_category(), "cannot make a temporary folder in " + base);
    path_ = std::move(name);
}

PrivateFolder::~PrivateFolder() {
    // A failed removal is dropped, as a destructor must not throw.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace krb::platform
