/*
 * Compares two paths by where their links lead: existing files by identity, files not yet made by
 * their normalised absolute path.
 */
#include "storage/same_file.h"

#include <filesystem>

#include "platform/utf8_path.h"
#include "storage/replace_file.h"

namespace krb::storage {

namespace fs = std::filesystem;

namespace {

fs::path destination(const std::string& path) {
    try {
        return resolveLinks(path);
    } catch (const FileError&) {
        return platform::filesystemPath(path);
    }
}

// The place of a file not yet made: absolute, its folders' links followed.
fs::path place(const fs::path& path) {
    std::error_code ec;
    // Made absolute first, because weakly_canonical can leave a relative path relative when none
    // of it exists. In folder /w, "new/../a.kpl" and "/w/a.kpl" then compare equal.
    fs::path absolute = fs::absolute(path, ec);
    if (ec) return path.lexically_normal();
    fs::path canonical = fs::weakly_canonical(absolute, ec);
    return ec ? absolute.lexically_normal() : canonical;
}

}  // namespace

bool sameFile(const std::string& a, const std::string& b) {
    const fs::path first = destination(a), second = destination(b);
    std::error_code ec;
    const bool firstExists = fs::exists(first, ec), secondExists = fs::exists(second, ec);
    if (firstExists != secondExists) return false;
    // Identity also matches two hard links to one file, whose paths differ.
    if (firstExists) return fs::equivalent(first, second, ec) && !ec;
    return place(first) == place(second);
}

}  // namespace krb::storage
