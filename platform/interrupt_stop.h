// Turns an interrupt (Ctrl-C, Ctrl-\, SIGTERM, SIGHUP) into a stop request for as
// long as the object lives, so that a run in progress can end what it
// started and remove what it made instead of dying and leaving both behind.
// One at a time: the interrupts have one handler.
#pragma once

#include <memory>
#include <stop_token>

namespace krb::platform {

class InterruptStop {
public:
    InterruptStop();
    ~InterruptStop();  // the interrupts are handled as before again
    InterruptStop(const InterruptStop&) = delete;
    InterruptStop& operator=(const InterruptStop&) = delete;

    std::stop_token token() const;

    // Once the run has ended and cleaned up: lets the interrupt that came have
    // the effect it would have had without this object (for most, the end of
    // the program). Nothing when none came.
    void passOn();

private:
    struct Watch;
    std::unique_ptr<Watch> watch_;
};

}  // namespace krb::platform
