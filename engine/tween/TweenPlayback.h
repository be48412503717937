#pragma once

#include <algorithm>
#include <functional>

#include "engine/tween/TweenPool.h"

namespace engine {

// Frame times add up with rounding; a moment this close to a boundary counts as reaching it.
constexpr double TWEEN_TIME_TOLERANCE = 1e-6;

// Moves top-level tweens and sequences along their time: start delay, start values, loops,
// the entries of sequences, and the start, waypoint and completion callbacks. Callbacks may kill
// or complete the tween that calls them; every step checks for that before going on.
class TweenPlayback {
public:
    explicit TweenPlayback(TweenPool& pool) : pool_(pool) {}

    // Advances a top-level record by `seconds`; one whose target is gone is killed silently.
    void Advance(TweenRecord& root, double seconds);
    // The frame of most running tweens, inline: a started tween that stays inside its current loop
    // (see `TweenRecord::steadyUntil`) calls no callback and only moves its target. Does that and
    // returns true, or returns false, changing nothing, for Advance to take the frame.
    static bool AdvanceSteadily(TweenRecord& root, double seconds) {
        const double elapsed = root.elapsed + seconds;
        if (!(elapsed < root.steadyUntil) || !root.life.IsAlive()) {
            return false;
        }
        root.elapsed = elapsed;
        const double local = elapsed - root.steadyLoopStart;
        root.Apply(ApplyEase(root.ease, static_cast<float>(std::max(local, 0.0) * root.inverseDuration)));
        return true;
    }
    // Plays the rest of the last loop (the current one for a tween without end) at once.
    void Complete(TweenRecord& root);
    bool TargetsAlive(TweenRecord& record);

private:
    // Kinds whose Apply calls nothing of the game's and that report nothing on the way.
    static constexpr bool MovesWithoutCallbacks(TweenKind kind) {
        return kind != TweenKind::Path && kind != TweenKind::ValueThroughAccessors &&
               kind != TweenKind::Sequence;
    }
    // Sets up (or rules out) the steady frames that may follow this step of the root.
    static void PrepareSteadyFrames(TweenRecord& root);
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
