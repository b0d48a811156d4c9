#include "files/recovery_copy.h"

#include <algorithm>
#include <filesystem>

#include "files/file_stamp.h"
#include "files/project_file.h"
#include "files/text_codec.h"
#include "files/whole_file.h"
#include "platform/process_identity.h"
#include "platform/utf8_path.h"

namespace krb::files {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kFirstLine = "Kanrobe recovery\n";
constexpr std::string_view kPrefix = "copy-", kExtension = ".kpr";

// A path may hold a line break; the header keeps one value per line.
std::string escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '%') out += "%25";
        else if (c == '\n') out += "%0A";
        else if (c == '\r') out += "%0D";
        else out += c;
    }
    return out;
}

std::string unescaped(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::string_view code = std::string_view(text).substr(i, 3);
        if (code == "%25" || code == "%0A" || code == "%0D") {
            out += code == "%25" ? '%' : code == "%0A" ? '\n' : '\r';
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

struct Parsed {
    RecoveryCopy copy;
    std::string project;  // the project file's bytes
};

// The header's lines up to the empty one; throws ReadError for a file that
// is no copy.
Parsed parse(const std::string& path) {
    std::string bytes = readWholeFile(path);
    const std::size_t end = bytes.find("\n\n");
    if (!bytes.starts_with(kFirstLine) || end == std::string::npos)
        throw ReadError("Cannot read " + path + ": not a recovery copy of Kanrobe", {ReadFault::EndsEarly, 1}, path);
    Parsed parsed;
    parsed.copy.path = path;
    std::size_t start = kFirstLine.size();
    while (start < end) {
        const std::size_t nl = bytes.find('\n', start);
        const std::string line = bytes.substr(start, nl - start);
        start = nl + 1;
        const std::size_t eq = line.find('=');
        if (eq == std::string::npos) continue;
        const std::string key = line.substr(0, eq), value = unescaped(line.substr(eq + 1));
        if (key == "project") parsed.copy.projectPath = value;
        else if (key == "machine") parsed.copy.machine = value;
        else if (key == "time") parsed.copy.time = std::strtoll(value.c_str(), nullptr, 10);
    }
    parsed.project = bytes.substr(end + 2);
    return parsed;
}

// The process that keeps a copy, from its name; 0 when it is no copy's name.
long keeper(const fs::path& path) {
    const std::string name = platform::utf8Path(path.filename());
    if (!name.starts_with(kPrefix) || !name.ends_with(kExtension)) return 0;
    return std::strtol(name.c_str() + kPrefix.size(), nullptr, 10);
}

// Reads the project bytes into a form; whole or not at all.
void readInto(Form& form, const Parsed& parsed) {
    try {
        Form trial = form;
        trial.setObserver({});
        readProject(trial, parsed.project);
    } catch (const ReadError& e) {
        throw e.inFile(parsed.copy.path);
    }
    readProject(form, parsed.project);
}

}  // namespace

std::string recoveryFolder(const std::string& settingsFolder) {
    return platform::withSeparator(settingsFolder + "recovery");
}

std::string recoveryCopyPath(const std::string& settingsFolder, int serial) {
    return recoveryFolder(settingsFolder) + std::string(kPrefix) + std::to_string(platform::thisProcess().pid) + "-" +
           std::to_string(serial) + std::string(kExtension);
}

std::string recoveryBytes(const std::vector<std::string>& projectLines, const std::string& projectPath) {
    return std::string(kFirstLine) + "project=" + escaped(projectPath) + "\ntime=" + std::to_string(secondsNow()) +
           "\nmachine=" + escaped(platform::thisProcess().machine) + "\n\n" + encodeLines(projectLines);
}

void writeRecoveryCopy(const std::string& copyPath, const std::string& bytes) {
    std::error_code ignored;  // a folder that cannot be made fails the write, which says why
    fs::create_directories(platform::filesystemPath(copyPath).parent_path(), ignored);
    replaceWholeFile(copyPath, bytes);
}

std::vector<RecoveryCopy> leftOverCopies(const std::string& settingsFolder) {
    std::vector<RecoveryCopy> copies;
    std::error_code error;
    const std::string machine = platform::thisProcess().machine;
    for (const fs::directory_entry& entry :
         fs::directory_iterator(platform::filesystemPath(recoveryFolder(settingsFolder)), error)) {
        const long pid = keeper(entry.path());
        if (!pid || !entry.is_regular_file(error)) continue;
        // Written by the process of its name, or claimed by it (which dates it anew).
        const auto written = fs::last_write_time(entry.path(), error);
        if (error || platform::processRunning(pid, secondsOf(written))) continue;
        try {
            Parsed parsed = parse(platform::utf8Path(entry.path()));
            if (parsed.copy.machine != machine) continue;  // its process may run there
            Form form;
            readInto(form, parsed);
            parsed.copy.jobName = form.text("Edit55");
            copies.push_back(std::move(parsed.copy));
        } catch (const std::exception&) {  // not a copy that can be brought back
        }
    }
    std::sort(copies.begin(), copies.end(), [](const auto& a, const auto& b) { return a.time > b.time; });
    return copies;
}

bool claimCopy(RecoveryCopy& copy, const std::string& copyPath) {
    std::error_code error;
    fs::rename(platform::filesystemPath(copy.path), platform::filesystemPath(copyPath), error);
    if (error) return false;
    // Dated now: its new keeper started after it was written.
    fs::last_write_time(platform::filesystemPath(copyPath), fs::file_time_type::clock::now(), error);
    copy.path = copyPath;
    return true;
}

void readRecoveryCopy(const RecoveryCopy& copy, Form& form) { readInto(form, parse(copy.path)); }

void removeRecoveryCopy(const std::string& copyPath) {
    std::error_code ignored;
    fs::remove(platform::filesystemPath(copyPath), ignored);
}

}  // namespace krb::files
