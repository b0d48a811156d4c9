#include "inputs/registry.h"

namespace krb {

std::vector<Control> outline1Controls() { return {}; }
std::vector<Group> outline1Groups() { return {}; }

}  // namespace krb
