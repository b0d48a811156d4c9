/*
 * Blocks three signals for the object's lifetime and has a waiter thread turn the first to arrive
 * into a stop request.
 */
#include "print/interrupt_stop.h"

#include <ctime>

namespace krb::print {

InterruptStop::InterruptStop() {
    sigemptyset(&signals_);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&signals_, signal);
    // Blocked here and in the waiter, the signals wait for sigtimedwait.
    pthread_sigmask(SIG_BLOCK, &signals_, &previous_);
    waiter_ = std::thread([this] {
        // Each wait lasts at most 0.1 s, so the destructor's join returns soon after done_ is set.
        const timespec tick{0, 100'000'000};
        while (!done_) {
            if (sigtimedwait(&signals_, nullptr, &tick) > 0) {
                stop_.request_stop();
                return;
            }
        }
    });
}

InterruptStop::~InterruptStop() {
    done_ = true;
    waiter_.join();
    pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
}

}  // namespace krb::print
