#include "app/cli/command_heap.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdlib>

namespace krb::cli {

void setUpCommandHeap() {
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
    placeHeapOnHugePages(std::size_t{6} << 20);  // about what a full export fills
}

bool placeHeapOnHugePages(std::size_t bytes) {
    constexpr std::uintptr_t kHugePage = std::uintptr_t{2} << 20;
    constexpr std::size_t kDefaultTopPad = 128 << 10;  // glibc's own
    const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    void* const failed = reinterpret_cast<void*>(-1);

    // The heap's end is moved up to one page below a huge page's boundary;
    // the gap is address space only, never touched.
    void* const end = ::sbrk(0);
    if (end == failed) return false;
    const auto from = reinterpret_cast<std::uintptr_t>(end);
    const std::uintptr_t boundary = (from + page + kHugePage - 1) & ~(kHugePage - 1);
    if (::sbrk(static_cast<std::intptr_t>(boundary - page - from)) == failed) return false;

    // Blocks of less than a page are taken until malloc runs out of room and
    // grows the heap, by `bytes` more at once. The block that grows it and
    // the heap's top after it lie in the page below the boundary, so nothing
    // above is touched before it is marked: a page touched first would keep
    // its 2 MB on normal pages. Freed, the blocks go back to the heap.
    mallopt(M_TOP_PAD, static_cast<int>(bytes + page));
    std::array<void*, 512> blocks{};
    std::size_t taken = 0;
    while (taken < blocks.size() && reinterpret_cast<std::uintptr_t>(::sbrk(0)) < boundary)
        if (!(blocks[taken++] = std::malloc(1000))) break;
    for (std::size_t i = 0; i < taken; ++i) std::free(blocks[i]);
    mallopt(M_TOP_PAD, kDefaultTopPad);

    if (reinterpret_cast<std::uintptr_t>(::sbrk(0)) < boundary + bytes) return false;
    return ::madvise(reinterpret_cast<void*>(boundary), bytes, MADV_HUGEPAGE) == 0;
}

}  // namespace krb::cli
