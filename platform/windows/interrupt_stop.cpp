#include "platform/interrupt_stop.h"

#include <windows.h>

#include <atomic>
#include <cstdlib>
#include <mutex>

namespace krb::platform {

namespace {

// The system calls the handler on a thread of its own, so it may ask for the
// stop itself.
std::mutex watching;
std::stop_source* stopAsked = nullptr;
std::atomic<bool> anyCaught{false};

BOOL WINAPI noteInterrupt(DWORD) {
    const std::lock_guard lock(watching);
    if (!stopAsked) return FALSE;  // as if this handler were not there
    anyCaught = true;
    stopAsked->request_stop();
    return TRUE;
}

}  // namespace

struct InterruptStop::Watch {
    std::stop_source stop;
};

// Ctrl+C, Ctrl+Break and the console window being closed; the last ends the
// program a few seconds later whatever the handler says.
InterruptStop::InterruptStop() : watch_(std::make_unique<Watch>()) {
    {
        const std::lock_guard lock(watching);
        stopAsked = &watch_->stop;
        anyCaught = false;
    }
    ::SetConsoleCtrlHandler(noteInterrupt, TRUE);
}

InterruptStop::~InterruptStop() {
    ::SetConsoleCtrlHandler(noteInterrupt, FALSE);
    const std::lock_guard lock(watching);
    stopAsked = nullptr;
}

std::stop_token InterruptStop::token() const { return watch_->stop.get_token(); }

// Without this object an interrupt ends the program with the status the
// system gives a program ended by Ctrl+C.
void InterruptStop::passOn() {
    if (!anyCaught) return;
    ::SetConsoleCtrlHandler(noteInterrupt, FALSE);
    std::exit(int(STATUS_CONTROL_C_EXIT));
}

}  // namespace krb::platform
