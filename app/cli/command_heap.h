// The command's heap: kept whole for its short run, and on huge pages where
// the system allows them.
#pragma once

#include <cstddef>

namespace krb::cli {

// For a run of the command line. A run lasts a fraction of a second: memory
// freed between sheets stays with the process for the next one instead of
// going back to the system and being faulted in again, page by page; and the
// heap's first megabytes are placed on huge pages (below).
void setUpCommandHeap();

// Mapping a fresh page of memory is the largest single cost of a whole
// export on a virtual machine: about 10 µs a page, a quarter of the run. The
// heap is moved to a huge page's boundary and grows from there by `bytes` at
// once, marked for huge pages: a mapping serves 2 MB instead of 4 KB. The
// export fills them, so its resident size stays what it was.
// Returns whether the system took the mark; where huge pages are off, the
// heap works as before.
bool placeHeapOnHugePages(std::size_t bytes);

}  // namespace krb::cli
