/*
 * Both replaceFile overloads go through replaceWith, which differs only in how the temporary file
 * is filled. It first has checkedTarget resolve links and rule out known obstacles, then fills a
 * ReplacementFile and puts it in place. checkReplaceable runs the same checks and stops there.
 */
#include "storage/replace_file.h"

#include <cerrno>
#include <filesystem>

#include "platform/replacement_file.h"
#include "platform/utf8_path.h"

namespace krb::storage {

namespace fs = std::filesystem;

fs::path resolveLinks(const std::string& path) {
    fs::path resolved = platform::filesystemPath(path);
    for (int hops = 0; hops < 40; ++hops) {
        std::error_code ec;
        // A name that does not exist is not a symlink either, so a link to a file not yet made
        // ends here.
        if (!fs::is_symlink(fs::symlink_status(resolved, ec))) return resolved;
        const fs::path link = fs::read_symlink(resolved, ec);
        if (ec) throw cannotWrite(path, ec.value());
        // A relative link counts from the folder holding the link: /a/l pointing to ../b/f gives
        // /a/../b/f.
        resolved = link.is_absolute() ? link : resolved.parent_path() / link;
    }
    // Each pass follows one link, so a chain of 39 still resolves and one of 40 is refused like a
    // loop.
    throw cannotWrite(path, ELOOP);
}

namespace {

// The file that will be written for `path`, once everything that can be
// known to stand in the way has been ruled out.
std::string checkedTarget(const std::string& path) {
    if (path.empty()) throw cannotWrite(path, ENOENT);
    const fs::path resolved = resolveLinks(path);
    // A link's own name means little when the trouble is where it points.
    const std::string named = resolved == platform::filesystemPath(path)
                                  ? path
                                  : path + " (a link to " + platform::utf8Path(resolved) + ")";
    std::error_code ec;
    const fs::file_status status = fs::status(resolved, ec);
    if (fs::is_directory(status)) throw cannotWrite(named, "it is a folder", EISDIR);
    if (fs::exists(status) && !fs::is_regular_file(status)) throw cannotWrite(named, "it is not a regular file");
    // A missing target is acceptable, since the replacement will create it.
    if (ec && ec != std::errc::no_such_file_or_directory) throw cannotWrite(named, ec.value());
    // The folder is what must accept a new file; for a bare name that is ".".
    const fs::path folder = resolved.has_parent_path() ? resolved.parent_path() : fs::path(".");
    if (const std::error_code refusal = platform::refusalToCreate(platform::utf8Path(folder),
                                                                  platform::utf8Path(resolved.filename())))
        throw cannotWrite(named, refusal.value());
    return platform::utf8Path(resolved);
}

void replaceWith(const std::string& path, const std::function<void(platform::ReplacementFile&)>& fill) {
    const std::string target = checkedTarget(path);
    try {
        platform::ReplacementFile file(target);
        fill(file);
        // Reached only when fill returned normally; an exception from it leaves the target
        // unreplaced.
        file.putInPlace();
    } catch (const std::system_error& e) {
        // Reports the path the caller gave, not the temporary file's, and keeps the system's error
        // code.
        throw cannotWrite(path, e.code().value());
    }
}

}  // namespace

void checkReplaceable(const std::string& path) { checkedTarget(path); }

void replaceFile(const std::string& path, std::string_view bytes) {
    replaceWith(path, [&](platform::ReplacementFile& file) { file.write(bytes); });
}

void replaceFile(const std::string& path, const std::function<void(const std::string& temporaryPath)>& write) {
    replaceWith(path, [&](platform::ReplacementFile& file) { write(file.path()); });
}

}  // namespace krb::storage
