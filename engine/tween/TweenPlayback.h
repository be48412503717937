#pragma once

#include <functional>

#include "engine/tween/TweenPool.h"

namespace engine {

// Moves top-level tweens and sequences along their time: start delay, start values, loops,
// the entries of sequences, and the start, waypoint and completion callbacks. Callbacks may kill
// or complete the tween that calls them; every step checks for that before going on.
class TweenPlayback {
public:
    explicit TweenPlayback(TweenPool& pool) : pool_(pool) {}

    // Advances a top-level record by `seconds`; one whose target is gone is killed silently.
    void Advance(TweenRecord& root, double seconds);
    // Plays the rest of the last loop (the current one for a tween without end) at once.
    void Complete(TweenRecord& root);
    bool TargetsAlive(TweenRecord& record);

private:
    void Play(TweenRecord& root);
    // Sets `record` to its state `local` seconds into one loop (its own delay excluded).
    void Evaluate(TweenRecord& root, TweenRecord& record, double local);
    void EvaluateEntries(TweenRecord& root, TweenRecord& sequence, double local);
    void ReportWaypoints(TweenRecord& root, TweenRecord& record, float distance);
    // Puts everything back to where the loop began, last entry first so the first one wins.
    void Rewind(TweenRecord& record);
    // Calls `callback`; true when the root is still running afterwards.
    static bool Notify(const TweenRecord& root, const std::function<void()>& callback);
    static void JumpToEnd(TweenRecord& root);

    TweenPool& pool_;
};

}  // namespace engine
