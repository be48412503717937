#include "engine/tween/TweenPlayback.h"

#include <algorithm>

namespace engine {

namespace {

// Frame times add up with rounding; a moment this close to a boundary counts as reaching it.
constexpr double TIME_TOLERANCE = 1e-6;

}  // namespace

void TweenPlayback::Advance(TweenRecord& root, double seconds) {
    if (!TargetsAlive(root)) {
        root.state = TweenState::Killed;
        return;
    }
    root.elapsed += seconds;
    root.advancing = true;
    Play(root);
    while (root.completeRequested && root.state == TweenState::Running) {
        root.completeRequested = false;
        JumpToEnd(root);
        Play(root);
    }
    root.advancing = false;
}

void TweenPlayback::Complete(TweenRecord& root) {
    if (root.state != TweenState::Running) {
        return;
    }
    // From inside its own callbacks: finish once the current step has returned.
    root.completeRequested = true;
    if (!root.advancing) {
        Advance(root, 0);
    }
}

bool TweenPlayback::TargetsAlive(TweenRecord& record) {
    if (record.kind != TweenKind::Sequence) {
        return record.life.IsAlive();
    }
    return std::all_of(
        record.entries.begin(), record.entries.end(),
        [this](const TweenRecord::SequenceEntry& entry) { return TargetsAlive(pool_.At(entry.slot)); });
}

void TweenPlayback::Play(TweenRecord& root) {
    if (!root.started) {
        if (root.elapsed + TIME_TOLERANCE < root.delay) {
            return;
        }
        root.started = true;
        if (!root.startCaptured) {
            root.CaptureStart();
        }
        if (!Notify(root, root.onStart)) {
            return;
        }
    }
    const double length = root.LoopLength();
    if (length <= TIME_TOLERANCE && root.loops < 0) {
        root.loops = root.loopIndex + 1;  // a loop of no length cannot repeat without end
    }
    while (true) {
        const double local = root.elapsed - root.delay - root.loopIndex * length;
        if (local + TIME_TOLERANCE < length) {
            Evaluate(root, root, std::max(local, 0.0));
            return;
        }
        Evaluate(root, root, length);
        if (root.state != TweenState::Running) {
            return;
        }
        if (root.loops >= 0 && root.loopIndex + 1 >= root.loops) {
            root.state = TweenState::Completed;
            Notify(root, root.onComplete);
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
        ReportWaypoints(root, record, eased * record.path.Length());
    }
}

void TweenPlayback::EvaluateEntries(TweenRecord& root, TweenRecord& sequence, double local) {
    for (const TweenRecord::SequenceEntry& entry : sequence.entries) {
        TweenRecord& child = pool_.At(entry.slot);
        const double childLocal = local - entry.offset - child.delay;
        if (child.entryDone || childLocal + TIME_TOLERANCE < 0) {
            continue;
        }
        if (!child.started) {
            child.started = true;
            if (!child.startCaptured) {
                child.CaptureStart();
            }
            if (!Notify(root, child.onStart)) {
                return;
            }
        }
        const double length = child.LoopLength();
        const bool ends = childLocal + TIME_TOLERANCE >= length;
        Evaluate(root, child, std::clamp(childLocal, 0.0, length));
        if (root.state != TweenState::Running) {
            return;
        }
        if (ends) {
            child.entryDone = true;
            if (!Notify(root, child.onComplete)) {
                return;
            }
        }
    }
}

void TweenPlayback::ReportWaypoints(TweenRecord& root, TweenRecord& record, float distance) {
    while (record.reachedWaypoints < record.path.PointCount() &&
           record.path.LengthTo(record.reachedWaypoints) <= distance) {
        const int index = static_cast<int>(record.reachedWaypoints++);
        if (record.onWaypoint) {
            record.onWaypoint(index);
            if (root.state != TweenState::Running) {
                return;
            }
        }
    }
}

void TweenPlayback::Rewind(TweenRecord& record) {
    if (record.kind == TweenKind::Sequence) {
        for (auto entry = record.entries.rbegin(); entry != record.entries.rend(); ++entry) {
            TweenRecord& child = pool_.At(entry->slot);
            Rewind(child);
            child.started = false;
            child.entryDone = false;
        }
    } else if (record.startCaptured) {
        record.Apply(0);
    }
    record.reachedWaypoints = 0;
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
    root.elapsed = std::max(root.elapsed, root.delay + root.loops * root.LoopLength());
}

}  // namespace engine
