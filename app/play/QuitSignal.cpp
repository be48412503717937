/*
 * Records SIGINT and SIGTERM in a flag that the running game can poll through Raised.
 */
#include "app/play/QuitSignal.h"

#include <atomic>

namespace app {

namespace {

std::atomic<bool> raised{false};
static_assert(std::atomic<bool>::is_always_lock_free, "set from a signal handler");

void OnSignal(int) {
    raised.store(true);
}

}  // namespace

QuitSignal::QuitSignal() {
    // Cleared before the handlers go in, so an earlier signal is forgotten and one arriving right
    // afterwards is kept.
    raised.store(false);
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
    return raised.load();
}

}  // namespace app
