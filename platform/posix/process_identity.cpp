#include "platform/process_identity.h"

#include <pwd.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <sstream>

namespace krb::platform {
namespace {

// When the process started, in seconds since 1970: /proc/PID/stat has it in
// clock ticks since the machine booted, /proc/stat the boot. Unknown: 0.
std::int64_t startTime(long pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(stat, line)) return 0;
    // The program's name in parentheses may hold anything; after it, the
    // start is the 20th field.
    std::istringstream fields(line.substr(line.rfind(')') + 1));
    std::string skipped;
    for (int i = 0; i < 19; ++i) fields >> skipped;
    long long ticks = 0;
    if (!(fields >> ticks)) return 0;
    std::ifstream system("/proc/stat");
    for (std::string key; system >> key;) {
        if (long long boot = 0; key == "btime" && system >> boot) return boot + ticks / ::sysconf(_SC_CLK_TCK);
        system.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    }
    return 0;
}

}  // namespace

ProcessIdentity thisProcess() {
    ProcessIdentity self;
    if (const passwd* entry = ::getpwuid(::geteuid()); entry && entry->pw_name) self.user = entry->pw_name;
    else if (const char* name = std::getenv("USER")) self.user = name;
    char host[HOST_NAME_MAX + 1] = {};
    if (::gethostname(host, sizeof host - 1) == 0) self.machine = host;
    self.pid = long(::getpid());
    return self;
}

std::optional<std::int64_t> processStart(long pid) {
    if (pid <= 0 || pid > INT_MAX) return std::nullopt;
    if (::kill(pid_t(pid), 0) != 0 && errno != EPERM) return std::nullopt;
    return startTime(pid);
}

}  // namespace krb::platform
