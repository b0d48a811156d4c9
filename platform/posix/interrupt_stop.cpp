#include "platform/interrupt_stop.h"

#include <semaphore.h>
#include <signal.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <thread>

namespace krb::platform {

namespace {

constexpr std::array kInterrupts{SIGINT, SIGTERM, SIGHUP, SIGQUIT};

// The handler may run on any thread at any moment: it only notes the signal
// and wakes the waiter (sem_post is safe in a handler; a stop request is not).
sem_t wakeUp;
volatile std::sig_atomic_t caught = 0;

extern "C" void noteInterrupt(int signal) {
    if (!caught) caught = signal;
    ::sem_post(&wakeUp);
}

}  // namespace

struct InterruptStop::Watch {
    std::array<struct sigaction, kInterrupts.size()> previous{};
    std::stop_source stop;
    std::atomic<bool> done{false};
    std::thread waiter;

    void restore() {
        for (std::size_t i = 0; i < kInterrupts.size(); ++i) ::sigaction(kInterrupts[i], &previous[i], nullptr);
    }
};

InterruptStop::InterruptStop() : watch_(std::make_unique<Watch>()) {
    ::sem_init(&wakeUp, 0, 0);
    caught = 0;
    Watch& w = *watch_;
    w.waiter = std::thread([&w] {
        while (::sem_wait(&wakeUp) != 0 && errno == EINTR) {
        }
        if (!w.done) w.stop.request_stop();
    });
    for (std::size_t i = 0; i < kInterrupts.size(); ++i) {
        ::sigaction(kInterrupts[i], nullptr, &w.previous[i]);
        if (w.previous[i].sa_handler == SIG_IGN) continue;  // an ignored signal (nohup) stays ignored
        struct sigaction note {};
        note.sa_handler = noteInterrupt;
        note.sa_flags = SA_RESTART;
        sigemptyset(&note.sa_mask);
        ::sigaction(kInterrupts[i], &note, nullptr);
    }
}

InterruptStop::~InterruptStop() {
    watch_->restore();
    watch_->done = true;
    ::sem_post(&wakeUp);
    watch_->waiter.join();
    ::sem_destroy(&wakeUp);
}

std::stop_token InterruptStop::token() const { return watch_->stop.get_token(); }

void InterruptStop::passOn() {
    const int signal = caught;
    if (!signal) return;
    watch_->restore();
    ::raise(signal);
}

}  // namespace krb::platform
