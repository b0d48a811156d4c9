/*
 * Reads a regular file into memory under a fixed size limit, and hands replacing over to
 * storage::replaceFile. A read checks kind and size by name, repeats both checks on the opened
 * file, then counts the bytes as they arrive, since the file may change at each stage. System
 * errors on the way are passed on as ReadError with the path and the reason.
 */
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

ReadError cannotOpen(const std::string& path, ReadFault fault, const std::string& reason) {
    return ReadError("Cannot open " + path + ": " + reason, {fault}, path);
}
// Keeps the system's error number in the ReadError as an error_code, besides the readable text,
// under the fault Refused.
ReadError cannotOpen(const std::string& path, int error, const std::string& verb = "open") {
    return ReadError("Cannot " + verb + " " + path + ": " + std::strerror(error), {ReadFault::Refused}, path,
                     std::error_code(error, std::generic_category()));
}
ReadError tooLarge(const std::string& path) {
    return cannotOpen(path, ReadFault::TooLarge,
                      "the file is larger than " + std::to_string(kLargestFileBytes >> 20) + " MB");
}

// Refuses all but a regular file of a sane size.
void checkKind(const std::string& path, fs::file_type type, std::uintmax_t size) {
    if (type == fs::file_type::directory) throw cannotOpen(path, ReadFault::Folder, "it is a folder, not a file");
    if (type != fs::file_type::regular) throw cannotOpen(path, ReadFault::NotRegularFile, "it is not a regular file");
    if (size > kLargestFileBytes) throw tooLarge(path);
}

}  // namespace

std::string readWholeFile(const std::string& path) {
    // Looked at before it is opened (opening a device may do something), and
    // again once open, in case the name was given to something else between.
    std::error_code ec;
    const fs::path named = platform::filesystemPath(path);
    const fs::file_status status = fs::status(named, ec);
    if (ec) throw cannotOpen(path, ec.value());
    // The size is asked for only when the file is regular; for other kinds 0 is passed, and
    // checkKind refuses them by type.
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
    // checkKind has already limited size, so this reserves at most kLargestFileBytes.
    bytes.reserve(std::size_t(size));
    char buffer[1 << 16];
    try {
        while (const std::size_t got = file->read(buffer, sizeof buffer)) {
            // Checked before the append, so the buffer never holds more than the limit even while
            // the file keeps growing.
            if (bytes.size() + got > kLargestFileBytes) throw tooLarge(path);  // it grew
            bytes.append(buffer, got);
        }
    } catch (const std::system_error& e) {
        throw cannotOpen(path, e.code().value(), "read");
    }
    return bytes;
}

void replaceWholeFile(const std::string& path, std::string_view bytes) { storage::replaceFile(path, bytes); }

}  // namespace krb::files
