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

private:
    struct sigaction previousInterrupt_ {};
    struct sigaction previousTerminate_ {};
};

}  // namespace app
