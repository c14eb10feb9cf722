#include "cli/ending_signals.h"

#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>

namespace bagquote {
namespace {

constexpr std::array kEndingSignals{SIGHUP,  SIGINT,  SIGQUIT, SIGTERM,
                                    SIGPIPE, SIGALRM, SIGUSR1, SIGUSR2};

// A signal handler can reach nothing but static storage: the temporary file's name, copied
// there while the file exists, whether there is one, and the block of messages registered.
std::array<char, 4096> temporaryToRemove{};
volatile std::sig_atomic_t temporaryExists = 0;
std::atomic<PendingMessages*> messagesToWrite{nullptr};
static_assert(std::atomic<PendingMessages*>::is_always_lock_free);

// write() until all is out; only async-signal-safe calls.
void writeAll(int descriptor, const char* text, std::size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(descriptor, text, size);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return;
        text += written;
        size -= static_cast<std::size_t>(written);
    }
}

extern "C" void cleanUpAndDie(int signal) {
    const int savedErrno = errno;
    if (temporaryExists != 0) unlink(temporaryToRemove.data());
    // Taken, so that a second signal meanwhile finds nothing to write and ends the program.
    if (PendingMessages* messages = messagesToWrite.exchange(nullptr)) {
        // A reader that has gone makes the write fail rather than end the program by SIGPIPE.
        std::signal(SIGPIPE, SIG_IGN);
        writeAll(messages->descriptor, messages->block.data(), messages->filled.load());
    }
    errno = savedErrno;
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

sigset_t endingSignalSet() {
    sigset_t set;
    sigemptyset(&set);
    for (const int signal : kEndingSignals) sigaddset(&set, signal);
    return set;
}

}  // namespace

void handleEndingSignals() {
    for (const int signal : kEndingSignals) {
        struct sigaction action {};
        sigaction(signal, nullptr, &action);
        if (action.sa_handler == SIG_IGN) continue;  // as the shell asked, e.g. under nohup
        action.sa_handler = cleanUpAndDie;
        sigemptyset(&action.sa_mask);
        // A second signal of the same kind during the handler ends the program there.
        action.sa_flags = SA_NODEFER;
        sigaction(signal, &action, nullptr);
    }
}

void removeOnEndingSignal(const std::string& path) {
    if (path.size() >= temporaryToRemove.size()) return;
    temporaryExists = 0;
    std::atomic_signal_fence(std::memory_order_seq_cst);
    std::memcpy(temporaryToRemove.data(), path.c_str(), path.size() + 1);
    std::atomic_signal_fence(std::memory_order_seq_cst);
    temporaryExists = 1;
}

void keepOnEndingSignal() { temporaryExists = 0; }

void writeOnEndingSignal(PendingMessages* messages) { messagesToWrite.store(messages); }

void forgetOnEndingSignal(PendingMessages* messages) {
    messagesToWrite.compare_exchange_strong(messages, nullptr);
}

SignalsHeldBack::SignalsHeldBack() {
    const sigset_t set = endingSignalSet();
    pthread_sigmask(SIG_BLOCK, &set, &previous_);
}

SignalsHeldBack::~SignalsHeldBack() { pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }

}  // namespace bagquote
