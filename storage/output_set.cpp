/*
 * Guards a group of outputs around one run. The constructor compares the paths, then checks each
 * target and reads its present content into memory. The caller then writes the files itself and
 * calls keep(); otherwise undo(), called directly or by the destructor, compares each file with
 * its stored content and reverts the differences.
 */
#include "storage/output_set.h"

#include <filesystem>

#include "platform/file_reader.h"
#include "platform/utf8_path.h"
#include "storage/replace_file.h"
#include "storage/same_file.h"

namespace krb::storage {

namespace fs = std::filesystem;

namespace {

std::string named(const RunFile& file) { return file.what + " (" + file.path + ")"; }

// The content of the regular file at `path`; none when there is no file.
std::optional<std::string> contentOf(const std::string& path) {
    std::error_code ec;
    if (!fs::exists(fs::status(resolveLinks(path), ec))) return std::nullopt;
    platform::FileReader reader(path);
    std::string bytes;
    char buffer[1 << 16];
    while (const std::size_t read = reader.read(buffer, sizeof buffer)) bytes.append(buffer, read);
    return bytes;
}

bool folderMissing(const std::string& path) {
    std::error_code ec;
    const fs::path folder = resolveLinks(path).parent_path();
    // A bare name such as "job.kpl" has no parent path; it lies in the current folder, which is
    // not counted as missing.
    return !folder.empty() && !fs::exists(folder, ec);
}

}  // namespace

OutputSet::OutputSet(std::vector<RunFile> outputs, const std::vector<RunFile>& inputs) {
    for (std::size_t i = 0; i < outputs.size(); ++i) {
        for (const RunFile& input : inputs)
            if (sameFile(outputs[i].path, input.path))
                throw FileError(named(outputs[i]) + " would replace " + named(input) + "; nothing is written",
                                outputs[i].path);
        // Looking only at earlier outputs compares each pair once: for three outputs, 1-0, 2-0 and
        // 2-1.
        for (std::size_t other = 0; other < i; ++other)
            if (sameFile(outputs[i].path, outputs[other].path))
                throw FileError(named(outputs[i]) + " would replace " + named(outputs[other]) + "; nothing is written",
                                outputs[i].path);
    }
    for (RunFile& file : outputs) {
        // checkReplaceable refuses a missing folder, so an output whose writer will make that
        // folder skips the check.
        if (!(file.makesItsFolder && folderMissing(file.path))) checkReplaceable(file.path);
        try {
            outputs_.push_back({file, contentOf(file.path)});
        } catch (const std::system_error& e) {
            throw cannotWrite(file.path, "it cannot be read to keep its content until the run is done (" +
                                             std::string(e.what()) + ")");
        }
    }
}

OutputSet::~OutputSet() {
    if (!kept_) undo();
}

std::string OutputSet::undo() {
    // Set before the work starts, so the destructor does not undo a second time after an explicit
    // call.
    kept_ = true;
    std::string removed, putBack, notUndone;
    auto add = [](std::string& list, const std::string& item) { list += (list.empty() ? "" : ", ") + item; };
    for (auto output = outputs_.rbegin(); output != outputs_.rend(); ++output) {
        try {
            // Content decides, not a record of writes: an output the run never reached, or rewrote
            // with equal bytes, is left alone and unnamed. Two absent states also compare equal.
            if (contentOf(output->file.path) == output->before) continue;
            if (output->before) {
                replaceFile(output->file.path, *output->before);
                add(putBack, named(output->file));
            } else {
                fs::remove(resolveLinks(output->file.path));
                add(removed, named(output->file));
            }
        } catch (const std::exception& e) {
            // Caught per output, so one failure does not stop the remaining ones from being
            // undone.
            add(notUndone, named(output->file) + ": " + e.what());
        }
    }
    std::string said;
    if (!removed.empty()) said = "removed what the run had made: " + removed;
    if (!putBack.empty()) said += std::string(said.empty() ? "" : "; ") + "put back as it was: " + putBack;
    if (said.empty()) said = "nothing was written";
    if (!notUndone.empty()) said += "; written and not undone: " + notUndone;
    return said;
}

}  // namespace krb::storage
