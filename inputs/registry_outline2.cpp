#include "inputs/registry.h"

namespace krb {

std::vector<Control> outline2Controls() { return {}; }
std::vector<Group> outline2Groups() { return {}; }

}  // namespace krb
