// Turns Ctrl-C (SIGINT), SIGTERM and SIGHUP into a stop request for as long as
// the object lives, so that a headless run ends LibreOffice's process group
// and removes its private folder instead of dying and leaving both behind.
#pragma once

#include <signal.h>

#include <atomic>
#include <stop_token>
#include <thread>

namespace krb::print {

class InterruptStop {
public:
    InterruptStop();  // call before any other thread is started
    ~InterruptStop();
    InterruptStop(const InterruptStop&) = delete;
    InterruptStop& operator=(const InterruptStop&) = delete;

    std::stop_token token() const { return stop_.get_token(); }

private:
    sigset_t signals_{}, previous_{};
    std::stop_source stop_;
    std::atomic<bool> done_{false};
    std::thread waiter_;
};

}  // namespace krb::print
