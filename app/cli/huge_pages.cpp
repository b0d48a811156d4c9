#include "app/cli/huge_pages.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdlib>

namespace krb::cli {

bool placeHeapOnHugePages(std::size_t bytes) {
    constexpr std::uintptr_t kHugePage = std::uintptr_t{2} << 20;
    constexpr std::size_t kDefaultTopPad = 128 << 10;  // glibc's own
    void* const failed = reinterpret_cast<void*>(-1);

    // The heap's end is moved up to the next boundary; the gap is address
    // space only, never touched.
    void* const end = ::sbrk(0);
    if (end == failed) return false;
    const auto from = reinterpret_cast<std::uintptr_t>(end);
    const std::uintptr_t start = (from + kHugePage - 1) & ~(kHugePage - 1);
    if (::sbrk(static_cast<std::intptr_t>(start - from)) == failed) return false;

    // Blocks small enough for the heap are taken until malloc runs out of
    // room and grows the heap, from `start` and by `bytes` at once; freed,
    // they go back to the heap's top.
    mallopt(M_TOP_PAD, static_cast<int>(bytes));
    std::array<void*, 64> blocks{};
    std::size_t taken = 0;
    while (taken < blocks.size() && ::sbrk(0) == reinterpret_cast<void*>(start))
        if (!(blocks[taken++] = std::malloc(32 << 10))) break;
    for (std::size_t i = 0; i < taken; ++i) std::free(blocks[i]);
    mallopt(M_TOP_PAD, kDefaultTopPad);

    if (reinterpret_cast<std::uintptr_t>(::sbrk(0)) < start + bytes) return false;
    return ::madvise(reinterpret_cast<void*>(start), bytes, MADV_HUGEPAGE) == 0;
}

}  // namespace krb::cli
