// Files on Windows as real Windows has them, where Wine is kinder: paths of
// the system's limit and more, a replacement whose system calls fail each
// way they can (the target then holds the old bytes or the new, nothing
// else is left), and a file another program holds open.
#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <numeric>
#include <string>
#include <vector>

#include "files/whole_file.h"
#include "platform/private_folder.h"
#include "platform/replacement_file.h"
#include "platform/utf8_path.h"
#include "platform/windows/replacement_calls.h"
#include "platform/windows/win32.h"
#include "storage/replace_file.h"

namespace krb::platform {
namespace {

namespace fs = std::filesystem;

// ---- paths of the system's limit and more

TEST(LongPathForm, AbsolutePathsFromTheLimitOnTakeTheFormWithoutOne) {
    const std::wstring folder(win32::kLongPath, L'f');  // one name of the limit's length
    const std::wstring shortPath = L"C:\\工事\\施工計画書.xlsx";
    const struct {
        const char* what;
        std::wstring path, expected;
    } cases[] = {
        {"short", shortPath, shortPath},
        {"one below the limit", L"C:\\" + std::wstring(win32::kLongPath - 4, L'a'),
         L"C:\\" + std::wstring(win32::kLongPath - 4, L'a')},
        {"at the limit", L"C:\\" + std::wstring(win32::kLongPath - 3, L'a'),
         L"\\\\?\\C:\\" + std::wstring(win32::kLongPath - 3, L'a')},
        {"long", L"C:\\" + folder + L"\\a.xlsx", L"\\\\?\\C:\\" + folder + L"\\a.xlsx"},
        {"with slashes", L"C:/" + folder + L"/a.xlsx", L"\\\\?\\C:\\" + folder + L"\\a.xlsx"},
        {"with . and ..", L"C:\\x\\..\\" + folder + L"\\.\\a.xlsx", L"\\\\?\\C:\\" + folder + L"\\a.xlsx"},
        {"on a share", L"\\\\server\\share\\" + folder, L"\\\\?\\UNC\\server\\share\\" + folder},
        {"in the form already", L"\\\\?\\C:\\" + folder, L"\\\\?\\C:\\" + folder},
        {"relative", folder + L"\\a.xlsx", folder + L"\\a.xlsx"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(win32::longPathForm(c.path), c.expected);
    }
    EXPECT_EQ(win32::widePath("C:\\工事\\施工計画書.xlsx"), shortPath);
}

// The names in a folder of any depth, which std::filesystem cannot reach.
std::size_t entriesIn(const std::string& folder) {
    WIN32_FIND_DATAW found;
    const HANDLE search = ::FindFirstFileW((win32::widePath(folder) + L"\\*").c_str(), &found);
    std::size_t names = 0;
    if (search == INVALID_HANDLE_VALUE) return names;
    do names += std::wstring_view(found.cFileName) != L"." && std::wstring_view(found.cFileName) != L"..";
    while (::FindNextFileW(search, &found));
    ::FindClose(search);
    return names;
}

// A folder 300 characters deep, in a Japanese-named folder of its own.
class LongPath : public ::testing::Test {
protected:
    LongPath() {
        folder_ = temporary_.path() + "\\工事";
        while (win32::wide(folder_).size() < 290) folder_ += "\\令和6年度 北斗小学校校舎改築電気設備工事";
        fs::create_directories(filesystemPath(folder_));
    }
    PrivateFolder temporary_;
    std::string folder_;
};

TEST_F(LongPath, FilesAreReplacedAndReadThere) {
    const std::string target = folder_ + "\\施工計画書.xlsx";
    storage::replaceFile(target, "old");
    storage::replaceFile(target, "new");
    EXPECT_EQ(files::readWholeFile(target), "new");
    EXPECT_EQ(entriesIn(folder_), 1u);
}

// A library that opens its output by a narrow name (fopen) is given one
// the system's MAX_PATH does not cut; what it writes still goes in place.
TEST_F(LongPath, ALibraryIsGivenAPathItsNarrowCallsReach) {
    const std::string target = folder_ + "\\施工計画書.xlsx";
    storage::replaceFile(target, [&](const std::string& path) {
        EXPECT_LT(win32::wide(path).size(), std::size_t(MAX_PATH)) << path;
        std::ofstream(filesystemPath(path), std::ios::binary) << "written by a library";
    });
    EXPECT_EQ(files::readWholeFile(target), "written by a library");
    EXPECT_EQ(entriesIn(folder_), 1u);
}

TEST(TemporaryName, IsShorterThanTheNamesReplaced) {
    PrivateFolder folder;
    ReplacementFile file(folder.path() + "\\a.xlsx");
    EXPECT_LE(fs::path(filesystemPath(file.path())).filename().string().size(), 7u) << file.path();
}

// ---- replacements whose system calls fail

// What the fake calls do, set by each case; the real calls where unset.
struct Script {
    std::function<BOOL(LPCWSTR target, LPCWSTR replacement, LPCWSTR backup)> replaceFile;
    std::function<BOOL(LPCWSTR from, LPCWSTR to)> moveFile;
    std::vector<DWORD> waits;
};
Script script;

BOOL WINAPI fakeReplaceFile(LPCWSTR target, LPCWSTR replacement, LPCWSTR backup, DWORD flags, LPVOID, LPVOID) {
    return script.replaceFile ? script.replaceFile(target, replacement, backup)
                              : ::ReplaceFileW(target, replacement, backup, flags, nullptr, nullptr);
}
BOOL WINAPI fakeMoveFile(LPCWSTR from, LPCWSTR to, DWORD flags) {
    return script.moveFile ? script.moveFile(from, to) : ::MoveFileExW(from, to, flags);
}
void WINAPI fakeSleep(DWORD ms) { script.waits.push_back(ms); }

BOOL failWith(DWORD error) {
    ::SetLastError(error);
    return FALSE;
}

// The ways the system documents: 1175 (the old file could not be removed;
// the names are as they were), 1176 (the new one could not be renamed; with
// a backup name, the names as they were), 1177 (the old file under the
// backup name, the new one under its own), and another error.
TEST(ForcedReplacementFailure, TheTargetHoldsTheOldBytesOrTheNew) {
    const auto oldToBackup = [](LPCWSTR target, LPCWSTR, LPCWSTR backup) {
        ::MoveFileExW(target, backup, 0);
        return failWith(ERROR_UNABLE_TO_MOVE_REPLACEMENT_2);
    };
    const auto replace = [](LPCWSTR target, LPCWSTR replacement, LPCWSTR backup) {
        return ::ReplaceFileW(target, replacement, backup, REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr);
    };
    int calls = 0;
    const struct {
        const char* what;
        std::function<BOOL(LPCWSTR, LPCWSTR, LPCWSTR)> replaceFile;
        std::function<BOOL(LPCWSTR, LPCWSTR)> moveFile;
        bool newTarget;
        const char* expected;
        int error;  // 0: replaced
        std::size_t tries;
    } cases[] = {
        {"1175, a hold that passes",
         [&](auto... names) { return ++calls < 3 ? failWith(ERROR_UNABLE_TO_REMOVE_REPLACED) : replace(names...); }, {},
         false, "new", 0, 3},
        {"1176", [](auto...) { return failWith(ERROR_UNABLE_TO_MOVE_REPLACEMENT); }, {}, false, "old", EACCES, 1},
        {"1176, the old file left under the backup name",
         [](LPCWSTR target, LPCWSTR, LPCWSTR backup) {
             ::MoveFileExW(target, backup, 0);
             return failWith(ERROR_UNABLE_TO_MOVE_REPLACEMENT);
         },
         {}, false, "old", EACCES, 1},
        {"1177, the new file then moved in", oldToBackup, {}, false, "new", 0, 1},
        {"1177, the new file then refused", oldToBackup,
         [&](LPCWSTR from, LPCWSTR to) { return ++calls > 1 ? ::MoveFileExW(from, to, 0) : failWith(ERROR_ACCESS_DENIED); },
         false, "old", EACCES, 1},
        {"another error", [](auto...) { return failWith(ERROR_INVALID_PARAMETER); }, {}, false, "old", EINVAL, 1},
        {"held for a moment",
         [&](auto... names) { return ++calls < 4 ? failWith(ERROR_SHARING_VIOLATION) : replace(names...); }, {}, false,
         "new", 0, 4},
        {"held for good", [](auto...) { return failWith(ERROR_SHARING_VIOLATION); }, {}, false, "old", EBUSY, 7},
        {"a new target held for a moment", {},
         [&](LPCWSTR from, LPCWSTR to) { return ++calls < 2 ? failWith(ERROR_LOCK_VIOLATION) : ::MoveFileExW(from, to, 0); },
         true, "new", 0, 2},
    };
    win32::ReplacementCalls& real = win32::replacementCalls();
    const win32::ReplacementCalls saved = real;
    real = {fakeReplaceFile, fakeMoveFile, fakeSleep};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PrivateFolder folder;
        const std::string target = folder.path() + "\\施工計画書.xlsx";
        if (!c.newTarget) files::replaceWholeFile(target, "old");
        calls = 0;
        script = {c.replaceFile, c.moveFile, {}};
        int error = 0;
        try {
            storage::replaceFile(target, "new");
        } catch (const storage::FileError& e) {
            error = e.cause().value();
        }
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(files::readWholeFile(target), c.expected);
        EXPECT_EQ(std::distance(fs::directory_iterator(filesystemPath(folder.path())), {}), 1);
        EXPECT_EQ(script.waits.size() + 1, c.tries);
        if (c.error == EBUSY) {  // about a second of waiting in all
            EXPECT_NEAR(std::accumulate(script.waits.begin(), script.waits.end(), 0), 1000, 100);
        }
    }
    real = saved;
    script = {};
}

// ---- a file another program holds open

// As the spreadsheet program holds a workbook it shows: for reading and
// writing, others allowed to read only.
class HeldFile {
public:
    explicit HeldFile(const std::string& path)
        : handle_(::CreateFileW(win32::widePath(path).c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                                OPEN_EXISTING, 0, nullptr)) {}
    ~HeldFile() { ::CloseHandle(handle_); }
    bool held() const { return handle_ != INVALID_HANDLE_VALUE; }

private:
    HANDLE handle_;
};

TEST(FileInUse, IsSaidToBeInUseAndStaysAsItWas) {
    PrivateFolder folder;
    const std::string target = folder.path() + "\\施工計画書.xlsx";
    files::replaceWholeFile(target, "old");
    const HeldFile held(target);
    ASSERT_TRUE(held.held());
    try {
        storage::replaceFile(target, "new");
        FAIL() << "replaced a file held open";
    } catch (const storage::FileError& e) {
        EXPECT_TRUE(e.inUse()) << e.what();
        EXPECT_NE(std::string(e.what()).find("open in another program"), std::string::npos) << e.what();
    }
    EXPECT_EQ(files::readWholeFile(target), "old");
    EXPECT_EQ(std::distance(fs::directory_iterator(filesystemPath(folder.path())), {}), 1);
}

}  // namespace
}  // namespace krb::platform
