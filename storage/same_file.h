// Whether two paths name one file, so that an output is never written over
// an input or over another output of the same run.
#pragma once

#include <string>

namespace krb::storage {

// True when both paths lead to the same file, as a replace would write it:
// the same file (device and inode, or the system's own file identity) when
// both exist, otherwise the same place once symbolic links, "." and ".."
// are followed. A path that cannot be followed is taken as it stands.
bool sameFile(const std::string& a, const std::string& b);

}  // namespace krb::storage
