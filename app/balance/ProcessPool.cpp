/*
 * Runs each task in a forked child and gathers the exit codes by polling. One loop starts children
 * until the width is reached, reaps the ended ones without blocking and, when none has ended,
 * reports to the watcher and sleeps. The map from process id to task index puts each code in its
 * task's place, whatever order the children end in.
 */
#include "app/balance/ProcessPool.h"

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <iostream>
#include <map>
#include <stdexcept>
#include <thread>

namespace app {

namespace {

constexpr auto POLL_INTERVAL = std::chrono::milliseconds(200);
constexpr int SIGNALLED = 128;

}  // namespace

std::vector<int> ProcessPool::Run(const std::vector<std::function<int()>>& tasks, const Watch& watch) const {
    std::vector<int> codes(tasks.size(), 0);
    std::map<pid_t, int> running;
    std::size_t next = 0;
    int ended = 0;
    while (ended < static_cast<int>(tasks.size())) {
        while (running.size() < static_cast<std::size_t>(width_) && next < tasks.size()) {
            // What is buffered would be written again by the child.
            std::cout.flush();
            std::cerr.flush();
            std::fflush(nullptr);
            const pid_t child = fork();
            if (child < 0) {
                throw std::runtime_error("cannot start a process for a run");
            }
            if (child == 0) {
                // Stays 1 when the task throws, as the exception must not unwind into the child's
                // copy of the caller.
                int code = 1;
                try {
                    code = tasks[next]();
                } catch (...) {
                }
                // _exit runs no exit handlers or static destructors inherited from the parent, and
                // flushes no stdio either, so that is done by hand.
                std::fflush(nullptr);
                _exit(code);
            }
            running[child] = static_cast<int>(next++);
        }
        bool reaped = false;
        for (auto it = running.begin(); it != running.end();) {
            int status = 0;
            if (waitpid(it->first, &status, WNOHANG) == it->first) {
                codes[static_cast<std::size_t>(it->second)] =
                    WIFEXITED(status) ? WEXITSTATUS(status) : SIGNALLED + WTERMSIG(status);
                it = running.erase(it);
                ++ended;
                reaped = true;
            } else {
                ++it;
            }
        }
        // Freed places are filled at once, without a sleep in between.
        if (reaped) {
            continue;
        }
        std::vector<int> indices;
        for (const auto& [pid, index] : running) {
            indices.push_back(index);
        }
        if (watch) {
            watch(indices, ended);
        }
        std::this_thread::sleep_for(POLL_INTERVAL);
    }
    if (watch) {
        watch({}, ended);
    }
    return codes;
}

}  // namespace app
