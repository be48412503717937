#pragma once

#include <functional>
#include <vector>

namespace app {

// Runs tasks in processes of their own, at most `width` at a time. Each task runs in a child
// forked from this process (so nothing is executed again from disk) and its result is the child's
// exit code; the child never returns into the caller.
class ProcessPool {
public:
    // Called about five times a second while tasks run, with the indices of the running tasks and
    // how many have ended.
    using Watch = std::function<void(const std::vector<int>& running, int ended)>;

    explicit ProcessPool(int width) : width_(width < 1 ? 1 : width) {}

    // The exit code of every task in order; a child killed by a signal counts as 128 + the signal.
    std::vector<int> Run(const std::vector<std::function<int()>>& tasks, const Watch& watch) const;

private:
    int width_;
};

}  // namespace app
