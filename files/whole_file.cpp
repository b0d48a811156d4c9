#include "files/whole_file.h"

#include <cstring>
#include <filesystem>
#include <optional>
#include <system_error>

#include "platform/file_reader.h"
#include "platform/utf8_path.h"
#include "storage/replace_file.h"

namespace krb::files {

namespace fs = std::filesystem;

namespace {

FileError cannotOpen(const std::string& path, const std::string& reason) {
    return FileError("Cannot open " + path + ": " + reason);
}
FileError cannotOpen(const std::string& path, int error) { return cannotOpen(path, std::strerror(error)); }

const std::string kTooLarge = "the file is larger than " + std::to_string(kLargestFileBytes >> 20) + " MB";

// Refuses all but a regular file of a sane size.
void checkKind(const std::string& path, fs::file_type type, std::uintmax_t size) {
    if (type == fs::file_type::directory) throw cannotOpen(path, "it is a folder, not a file");
    if (type != fs::file_type::regular) throw cannotOpen(path, "it is not a regular file");
    if (size > kLargestFileBytes) throw cannotOpen(path, kTooLarge);
}

}  // namespace

std::string readWholeFile(const std::string& path) {
    // Looked at before it is opened (opening a device may do something), and
    // again once open, in case the name was given to something else between.
    std::error_code ec;
    const fs::path named = platform::filesystemPath(path);
    const fs::file_status status = fs::status(named, ec);
    if (ec) throw cannotOpen(path, ec.value());
    checkKind(path, status.type(), status.type() == fs::file_type::regular ? fs::file_size(named, ec) : 0);
    std::optional<platform::FileReader> file;
    std::uintmax_t size = 0;
    try {
        file.emplace(path);
        size = file->size();
        checkKind(path, file->type(), size);
    } catch (const std::system_error& e) {
        throw cannotOpen(path, e.code().value());
    }

    std::string bytes;
    bytes.reserve(std::size_t(size));
    char buffer[1 << 16];
    try {
        while (const std::size_t got = file->read(buffer, sizeof buffer)) {
            if (bytes.size() + got > kLargestFileBytes) throw cannotOpen(path, kTooLarge);  // it grew
            bytes.append(buffer, got);
        }
    } catch (const std::system_error& e) {
        throw FileError("Cannot read " + path + ": " + e.code().message());
    }
    return bytes;
}

void replaceWholeFile(const std::string& path, std::string_view bytes) { storage::replaceFile(path, bytes); }

}  // namespace krb::files
