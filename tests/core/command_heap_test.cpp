// The command's heap placed on huge pages: the heap grows from a huge page's
// boundary, and that range is marked for huge pages.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "app/cli/command_heap.h"

namespace krb::cli {
namespace {

struct Mapping {
    std::uintptr_t start = 0, end = 0;
    std::string flags;
};

// The mapping that holds `address`, from /proc/self/smaps.
Mapping mappingOf(const void* address) {
    const auto at = reinterpret_cast<std::uintptr_t>(address);
    std::ifstream smaps("/proc/self/smaps");
    Mapping found, current;
    for (std::string line; std::getline(smaps, line);) {
        std::istringstream fields(line);
        std::string first;
        fields >> first;
        if (const auto dash = first.find('-'); dash != std::string::npos && first.back() != ':') {
            current = {std::stoull(first.substr(0, dash), nullptr, 16), std::stoull(first.substr(dash + 1), nullptr, 16)};
        } else if (first == "VmFlags:" && current.start <= at && at < current.end) {
            found = current;
            found.flags = line;
        }
    }
    return found;
}

TEST(HugePages, TheHeapGrowsFromAMarkedBoundary) {
    std::ifstream setting("/sys/kernel/mm/transparent_hugepage/enabled");
    std::string modes;
    if (!std::getline(setting, modes) || modes.find("[never]") != std::string::npos)
        GTEST_SKIP() << "huge pages are off on this system";

    constexpr std::size_t kBytes = std::size_t{6} << 20, kHugePage = std::size_t{2} << 20;
    ASSERT_TRUE(placeHeapOnHugePages(kBytes));
    const auto block = std::make_unique<char[]>(100 << 10);  // what the program allocates next
    const Mapping heap = mappingOf(block.get() + (64 << 10));
    EXPECT_EQ(heap.start % kHugePage, 0u);
    EXPECT_EQ(heap.end - heap.start, kBytes);
    EXPECT_NE(heap.flags.find(" hg"), std::string::npos) << heap.flags;
}

}  // namespace
}  // namespace krb::cli
