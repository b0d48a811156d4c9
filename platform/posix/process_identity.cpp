#include "platform/process_identity.h"

#include <pwd.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>

namespace krb::platform {

ProcessIdentity thisProcess() {
    ProcessIdentity self;
    if (const passwd* entry = ::getpwuid(::geteuid()); entry && entry->pw_name) self.user = entry->pw_name;
    else if (const char* name = std::getenv("USER")) self.user = name;
    char host[HOST_NAME_MAX + 1] = {};
    if (::gethostname(host, sizeof host - 1) == 0) self.machine = host;
    self.pid = long(::getpid());
    return self;
}

bool processRunning(long pid) {
    if (pid <= 0 || pid > INT_MAX) return false;
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
}

}  // namespace krb::platform
