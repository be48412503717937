/*
 * Turns added-up seconds into target values and callbacks. Advance adds the frame's time to the
 * root, Play finds the current loop and the moment within it, and Evaluate applies that moment,
 * going through EvaluateEntries for sequences, which may nest. Callbacks run in the middle of this
 * walk, so the functions below hand the root down and stop once it is no longer Running.
 * PrepareSteadyFrames comes last, because it depends on the loop and state that the step left
 * behind.
 */
#include "engine/tween/TweenPlayback.h"

#include <algorithm>
#include <cmath>

namespace engine {

void TweenPlayback::Advance(TweenRecord& root, double seconds) {
    if (!TargetsAlive(root)) {
        root.state = TweenState::Killed;
        root.steadyUntil = TweenRecord::NOT_STEADY;
        return;
    }
    root.elapsed += seconds;
    root.advancing = true;
    Play(root);
    // Takes up a Complete called from a callback during Play, which only set the flag because
    // `advancing` was true.
    while (root.completeRequested && root.state == TweenState::Running) {
        root.completeRequested = false;
        JumpToEnd(root);
        Play(root);
    }
    root.advancing = false;
    PrepareSteadyFrames(root);
}

void TweenPlayback::PrepareSteadyFrames(TweenRecord& root) {
    const double length = root.duration;
    root.steadyUntil = TweenRecord::NOT_STEADY;
    if (root.state != TweenState::Running || !root.started || !MovesWithoutCallbacks(root.kind) ||
        length <= TWEEN_TIME_TOLERANCE) {
        return;
    }
    root.steadyLoopStart = root.delay + root.loopIndex * length;
    // Where Play would find the loop over, less a margin for the rounding of the two ways of
    // computing it: a moment that close to the end is left to Play.
    const double loopEnd = root.steadyLoopStart + length - TWEEN_TIME_TOLERANCE;
    // With delay 0.5, duration 2 and loopIndex 1, the loop starts at 2.5 and frames stay steady
    // until just under 4.499999.
    root.steadyUntil = loopEnd - 1e-9 * (1 + std::abs(loopEnd));
}

void TweenPlayback::Complete(TweenRecord& root) {
    if (root.state != TweenState::Running) {
        return;
    }
    // From inside its own callbacks: finish once the current step has returned.
    root.completeRequested = true;
    if (!root.advancing) {
        // Zero seconds still runs the target check, so a tween whose target is gone ends as
        // Killed, without its completion callback.
        Advance(root, 0);
    }
}

bool TweenPlayback::TargetsAlive(TweenRecord& record) {
    if (record.kind != TweenKind::Sequence) {
        return record.life.IsAlive();
    }
    // A sequence without entries counts as alive.
    return std::all_of(
        record.details->entries.begin(), record.details->entries.end(),
        [this](const TweenRecord::SequenceEntry& entry) { return TargetsAlive(pool_.At(entry.slot)); });
}

void TweenPlayback::Play(TweenRecord& root) {
    if (!root.started) {
        if (root.elapsed + TWEEN_TIME_TOLERANCE < root.delay) {
            return;
        }
        root.started = true;
        // Start values are read once the delay is over, so the tween sets out from wherever its
        // target is by then.
        if (!root.startCaptured) {
            root.CaptureStart();
        }
        if (!Notify(root, root.details->onStart)) {
            return;
        }
    }
    const double length = root.LoopLength();
    if (length <= TWEEN_TIME_TOLERANCE && root.loops < 0) {
        root.loops = root.loopIndex + 1;  // a loop of no length cannot repeat without end
    }
    // One frame may span several loops. With no delay, length 1, 3 loops and elapsed 2.5, the ends
    // of loops 0 and 1 are played in full, callbacks included, before loop 2 is set to 0.5.
    while (true) {
        const double local = root.elapsed - root.delay - root.loopIndex * length;
        if (local + TWEEN_TIME_TOLERANCE < length) {
            Evaluate(root, root, std::max(local, 0.0));
            return;
        }
        Evaluate(root, root, length);
        if (root.state != TweenState::Running) {
            return;
        }
        if (root.loops >= 0 && root.loopIndex + 1 >= root.loops) {
            // Set before the callback, so that a Complete called from it returns at once.
            root.state = TweenState::Completed;
            Notify(root, root.details->onComplete);
            return;
        }
        ++root.loopIndex;
        Rewind(root);
    }
}

void TweenPlayback::Evaluate(TweenRecord& root, TweenRecord& record, double local) {
    if (record.kind == TweenKind::Sequence) {
        EvaluateEntries(root, record, local);
        return;
    }
    const float progress = record.duration > 0 ? static_cast<float>(local / record.duration) : 1.0f;
    const float eased = ApplyEase(record.ease, progress);
    record.Apply(eased);
    if (record.kind == TweenKind::Path) {
        // Measured by eased progress, so a waypoint is reported when the target gets there, not at
        // a fixed share of the time.
        ReportWaypoints(root, record, eased * record.details->path.Length());
    }
}

void TweenPlayback::EvaluateEntries(TweenRecord& root, TweenRecord& sequence, double local) {
    for (const TweenRecord::SequenceEntry& entry : sequence.details->entries) {
        TweenRecord& child = pool_.At(entry.slot);
        // At 3 seconds into the sequence, an entry with offset 2 and delay 0.5 is 0.5 seconds into
        // its own time.
        const double childLocal = local - entry.offset - child.delay;
        if (child.entryDone || childLocal + TWEEN_TIME_TOLERANCE < 0) {
            continue;
        }
        if (!child.started) {
            child.started = true;
            // Rewind clears `started` but not `startCaptured`, so later loops call onStart again
            // yet keep the first start values.
            if (!child.startCaptured) {
                child.CaptureStart();
            }
            if (!Notify(root, child.details->onStart)) {
                return;
            }
        }
        const double length = child.LoopLength();
        const bool ends = childLocal + TWEEN_TIME_TOLERANCE >= length;
        // The clamp makes an entry land exactly on its end when the frame overshoots it.
        Evaluate(root, child, std::clamp(childLocal, 0.0, length));
        if (root.state != TweenState::Running) {
            return;
        }
        if (ends) {
            child.entryDone = true;
            if (!Notify(root, child.details->onComplete)) {
                return;
            }
        }
    }
}

void TweenPlayback::ReportWaypoints(TweenRecord& root, TweenRecord& record, float distance) {
    while (record.details->reachedWaypoints < record.details->path.PointCount() &&
           record.details->path.LengthTo(record.details->reachedWaypoints) <= distance) {
        // Counted before the call and kept between frames, so a waypoint is reported once per loop
        // even if the eased distance falls back.
        const int index = static_cast<int>(record.details->reachedWaypoints++);
        if (record.details->onWaypoint) {
            record.details->onWaypoint(index);
            if (root.state != TweenState::Running) {
                return;
            }
        }
    }
}

void TweenPlayback::Rewind(TweenRecord& record) {
    if (record.kind == TweenKind::Sequence) {
        // If entry 1 moves a node from A to B and entry 2 from B to C, undoing 2 and then 1 leaves
        // it at A.
        for (auto entry = record.details->entries.rbegin(); entry != record.details->entries.rend();
             ++entry) {
            TweenRecord& child = pool_.At(entry->slot);
            Rewind(child);
            child.started = false;
            child.entryDone = false;
        }
    } else if (record.startCaptured) {
        record.Apply(0);
    }
    record.details->reachedWaypoints = 0;
}

bool TweenPlayback::Notify(const TweenRecord& root, const std::function<void()>& callback) {
    if (callback) {
        callback();
    }
    return root.state == TweenState::Running;
}

void TweenPlayback::JumpToEnd(TweenRecord& root) {
    if (root.loops < 0) {
        root.loops = root.loopIndex + 1;
    }
    // With delay 1, 3 loops of length 2, elapsed becomes 7; Play then runs through the remaining
    // loops. The max keeps time from going backwards.
    root.elapsed = std::max(root.elapsed, root.delay + root.loops * root.LoopLength());
}

}  // namespace engine
