#pragma once

#include <csignal>

namespace app {

// While it lives, Ctrl+C (SIGINT) and SIGTERM ask the game to stop instead of killing it, so that
// it saves and quits as when its window is closed. The previous handlers come back afterwards.
class QuitSignal {
public:
    QuitSignal();
    QuitSignal(const QuitSignal&) = delete;
    QuitSignal& operator=(const QuitSignal&) = delete;
    ~QuitSignal();

    bool Raised() const;
    // What the process exits with after stopping for the signal, as a shell reports a process the
    // signal ended: 130 for Ctrl+C, 143 for SIGTERM; 0 while none arrived.
    int ExitCode() const;

private:
    struct sigaction previousInterrupt_ {};
    struct sigaction previousTerminate_ {};
};

}  // namespace app
