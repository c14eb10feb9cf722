#pragma once

#include <signal.h>

namespace bagquote {

// While it lives, SIGINT, SIGTERM and SIGHUP wait on the calling thread: a temporary file made
// meanwhile is gone, or in place, before they end the program.
class SignalHold {
public:
    SignalHold() {
        sigset_t held;
        sigemptyset(&held);
        for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&held, signal);
        pthread_sigmask(SIG_BLOCK, &held, &before_);
    }
    ~SignalHold() { pthread_sigmask(SIG_SETMASK, &before_, nullptr); }
    SignalHold(const SignalHold&) = delete;
    SignalHold& operator=(const SignalHold&) = delete;

private:
    sigset_t before_{};
};

}  // namespace bagquote
