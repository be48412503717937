/*
 * Signal handlers store the signal's number in one process-wide atomic, which the object's queries
 * read back; a later signal replaces an earlier one.
 */
#include "app/play/QuitSignal.h"

#include <atomic>

namespace app {

namespace {

// The number of the signal that asked to stop, 0 while none has.
std::atomic<int> raised{0};
static_assert(std::atomic<int>::is_always_lock_free, "set from a signal handler");

void OnSignal(int signal) {
    raised.store(signal);
}

}  // namespace

QuitSignal::QuitSignal() {
    // Cleared before the handlers go in, or a signal caught during construction could be lost.
    raised.store(0);
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, &previousInterrupt_);
    sigaction(SIGTERM, &action, &previousTerminate_);
}

QuitSignal::~QuitSignal() {
    sigaction(SIGINT, &previousInterrupt_, nullptr);
    sigaction(SIGTERM, &previousTerminate_, nullptr);
}

bool QuitSignal::Raised() const {
    return raised.load() != 0;
}

int QuitSignal::ExitCode() const {
    // Read once, so that the test and the sum use the same number.
    const int signal = raised.load();
    return signal != 0 ? 128 + signal : 0;
}

}  // namespace app
