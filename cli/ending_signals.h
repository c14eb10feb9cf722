#pragma once

#include <signal.h>

#include <array>
#include <atomic>
#include <cstddef>
#include <string>

namespace bagquote {

// What bagquote-cli does when a signal ends it (SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGPIPE,
// SIGALRM, SIGUSR1, SIGUSR2, each unless it was ignored when the program started, as under
// nohup): it removes the temporary file of an output not yet finished, writes the messages still
// in their block, then dies of the signal as it would have. A second signal while the block is
// written (to a reader that takes nothing) ends the program at once.
//
// The handler runs on the main thread: threads are started with these signals held back
// (SignalsHeldBack), and the main thread holds them back while it writes the block itself, so
// that the handler finds the block either whole or already written.
//
// Only the program's main() installs the handler: a test or a fuzzer that runs the command line
// inside its own process keeps its own signal handling (libFuzzer's timer is SIGALRM).
void handleEndingSignals();

// The block of messages not yet written, laid out so that the handler can read it: the main
// thread copies a message in, then publishes its end in `filled`.
struct PendingMessages {
    static constexpr std::size_t kBlockSize = std::size_t{1} << 16;
    static_assert(std::atomic<std::size_t>::is_always_lock_free);

    int descriptor = -1;
    std::atomic<std::size_t> filled{0};
    std::array<char, kBlockSize> block{};
};

// While registered, a signal that ends the program first removes this file.
void removeOnEndingSignal(const std::string& path);
void keepOnEndingSignal();

// While registered, a signal that ends the program first writes these messages.
void writeOnEndingSignal(PendingMessages* messages);
void forgetOnEndingSignal(PendingMessages* messages);

// Holds the ending signals back on this thread while it lives; a signal that comes meanwhile
// is handled when it ends. Threads started meanwhile hold them back for good.
class SignalsHeldBack {
public:
    SignalsHeldBack();
    ~SignalsHeldBack();
    SignalsHeldBack(const SignalsHeldBack&) = delete;
    SignalsHeldBack& operator=(const SignalsHeldBack&) = delete;

private:
    sigset_t previous_{};
};

}  // namespace bagquote
