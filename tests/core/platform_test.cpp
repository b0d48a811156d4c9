// The platform layer as every system has it: what stands in the way of a new
// file, and a replacement file that is put in place or leaves nothing. Each
// system's own are in platform/posix and platform/windows beside this file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "files/whole_file.h"
#include "platform/private_folder.h"
#include "platform/replacement_file.h"

namespace krb::platform {
namespace {

namespace fs = std::filesystem;

TEST(RefusalToCreate, NamesWhatStandsInTheWay) {
    PrivateFolder folder;
    files::replaceWholeFile(folder.path() + "/a-file", "x");
    const struct {
        std::string folder, name;
        std::errc refusal;
    } cases[] = {
        {folder.path(), std::string(255, 'n'), std::errc()},
        {folder.path(), std::string(256, 'n'), std::errc::filename_too_long},
        {folder.path() + "/missing", "x", std::errc::no_such_file_or_directory},
        {folder.path() + "/a-file", "x", std::errc::not_a_directory},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder + " " + std::to_string(c.name.size()));
        EXPECT_EQ(refusalToCreate(c.folder, c.name), std::make_error_condition(c.refusal));
    }
}

TEST(ReplacementFile, IsRemovedUnlessPutInPlace) {
    PrivateFolder folder;
    const std::string target = folder.path() + "/job.kpl";
    std::string made;
    {
        ReplacementFile file(target);
        made = file.path();
        file.write("half");
        EXPECT_TRUE(fs::exists(made));
    }
    EXPECT_FALSE(fs::exists(made));
    EXPECT_FALSE(fs::exists(target));
    {
        ReplacementFile file(target);
        file.write("whole");
        file.putInPlace();
    }
    EXPECT_EQ(files::readWholeFile(target), "whole");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), {}), 1);
}

}  // namespace
}  // namespace krb::platform
