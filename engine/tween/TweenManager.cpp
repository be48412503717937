/*
 * Steps the tweens of a world once per frame and looks after their records. Create puts a record
 * in the running list, Run hands the top-level ones to the playback, and Compact releases those
 * that have ended. Kill, Complete and AddToSequence leave the list itself alone and raise
 * listChanged_ instead, so a callback can call them while Run walks it. A tween in a sequence
 * points to it through `parent`, and calls on that tween act on the outermost sequence.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/scene/World.h"

namespace engine {

namespace {

bool Unstarted(const TweenRecord& record) {
    return !record.started && record.elapsed == 0;
}

}  // namespace

TweenManager::TweenManager(World& world) : world_(world), playback_(pool_) {}

void TweenManager::Run(float deltaTime) {
    const std::uint64_t frame = world_.FrameCount();
    // Tweens made by callbacks during this pass join the list behind `count` and wait a frame.
    const std::size_t count = running_.size();
    const double seconds = deltaTime;
    // Goes by index because a callback that makes a tween can grow the vector and invalidate
    // iterators.
    for (std::size_t i = 0; i < count; ++i) {
        TweenRecord& record = *running_[i];
        // Only a running top-level record is ever steady.
        if (TweenPlayback::AdvanceSteadily(record, seconds) || record.state != TweenState::Running ||
            record.parent != TweenRecord::NO_PARENT || MadeThisFrame(record, frame)) {
            continue;
        }
        playback_.Advance(record, seconds);
        listChanged_ = listChanged_ || record.state != TweenState::Running;
    }
    if (listChanged_) {
        listChanged_ = false;
        Compact();
    }
}

// A record made in frame 10 sits out that frame's pass; the pass of frame 11 clears `fresh`, and
// later ones no longer read its details.
bool TweenManager::MadeThisFrame(TweenRecord& record, std::uint64_t frame) {
    if (!record.fresh) {
        return false;
    }
    if (record.details->createdFrame == frame) {
        return true;
    }
    record.fresh = false;
    return false;
}

// Slides the kept records forward in order: running A, killed B, running C becomes A, C, and B's
// slot goes back to the pool.
void TweenManager::Compact() {
    // Tweens added to a sequence leave the list here, and are freed with their sequence (which
    // may come first in the list, leaving a free slot behind).
    std::size_t kept = 0;
    for (TweenRecord* record : running_) {
        if (record->parent != TweenRecord::NO_PARENT || record->state == TweenState::Free) {
            continue;
        }
        if (record->state == TweenState::Running) {
            running_[kept++] = record;
        } else {
            pool_.Release(record->slot);
        }
    }
    running_.resize(kept);
}

std::size_t TweenManager::RunningCount() {
    return static_cast<std::size_t>(
        std::count_if(running_.begin(), running_.end(), [this](TweenRecord* record) {
            return record->state == TweenState::Running && record->parent == TweenRecord::NO_PARENT &&
                   playback_.TargetsAlive(*record);
        }));
}

TweenId TweenManager::Create(TweenKind kind, LifeToken::Ptr life) {
    const std::uint32_t slot = pool_.Acquire();
    TweenRecord& record = pool_.At(slot);
    record.kind = kind;
    record.life = std::move(life);
    record.details->createdFrame = world_.FrameCount();
    running_.push_back(&record);
    return {slot, record.generation};
}

bool TweenManager::IsActive(TweenId id) {
    TweenRecord* record = Find(id);
    if (record == nullptr) {
        return false;
    }
    // A tween in a sequence reads as active as long as the whole sequence runs, even when its own
    // part is over.
    TweenRecord& root = RootOf(*record);
    return root.state == TweenState::Running && playback_.TargetsAlive(root);
}

void TweenManager::Kill(TweenId id) {
    listChanged_ = true;
    if (TweenRecord* record = Find(id)) {
        TweenRecord& root = RootOf(*record);
        if (root.state == TweenState::Running) {
            root.state = TweenState::Killed;
            // Run tries the steady path before it looks at the state, so a killed record must not
            // stay steady.
            root.steadyUntil = TweenRecord::NOT_STEADY;
        }
    }
}

void TweenManager::Complete(TweenId id) {
    listChanged_ = true;
    if (TweenRecord* record = Find(id)) {
        playback_.Complete(RootOf(*record));
    }
}

void TweenManager::AddToSequence(TweenId sequenceId, TweenId id, Placement placement) {
    TweenRecord* sequence = UnstartedSequence(sequenceId);
    TweenRecord* child = Find(id);
    if (sequence == nullptr) {
        return;
    }
    if (child == nullptr || child == sequence || child->parent != TweenRecord::NO_PARENT ||
        child->state != TweenState::Running || !Unstarted(*child)) {
        Log::Error(
            "TweenSequence: only a tween that has not started and belongs to no sequence can be added");
        return;
    }
    child->parent = sequenceId.slot;  // the sequence plays it from now on
    listChanged_ = true;

    // In an empty sequence, appending a tween with delay 0.5 and loop length 1 puts it at 0 and
    // makes the timeline 1.5 long. Joining one of length 2 without delay also starts at 0 and
    // stretches the timeline to 2, so the next append starts at 2. The child's delay and length
    // are read just once, here.
    const double offset = placement == Placement::Append ? sequence->details->timelineLength
                                                         : sequence->details->lastAppendOffset;
    TweenDetails& timeline = *sequence->details;
    timeline.entries.push_back({id.slot, offset});
    timeline.lastAppendOffset = offset;
    timeline.timelineLength = std::max(timeline.timelineLength, offset + child->delay + child->LoopLength());
}

void TweenManager::AppendWait(TweenId sequenceId, float seconds) {
    if (TweenRecord* sequence = UnstartedSequence(sequenceId)) {
        TweenDetails& timeline = *sequence->details;
        // A later join starts together with the wait: with a timeline of 2 and a wait of 1, a join
        // starts at 2 and an append at 3.
        timeline.lastAppendOffset = timeline.timelineLength;
        timeline.timelineLength += std::max(seconds, 0.0f);
    }
}

void TweenManager::PrependWait(TweenId sequenceId, float seconds) {
    if (TweenRecord* sequence = UnstartedSequence(sequenceId)) {
        TweenDetails& timeline = *sequence->details;
        const double shift = std::max(seconds, 0.0f);
        for (TweenRecord::SequenceEntry& entry : timeline.entries) {
            entry.offset += shift;
        }
        // Moves along with the entries, so a later join still lines up with the element added
        // last.
        timeline.lastAppendOffset += shift;
        timeline.timelineLength += shift;
    }
}

// The climb ends because AddToSequence refuses to add a sequence to itself and wants both records
// top-level, so no cycle can form.
TweenRecord& TweenManager::RootOf(TweenRecord& record) {
    TweenRecord* root = &record;
    while (root->parent != TweenRecord::NO_PARENT) {
        root = &pool_.At(root->parent);
    }
    return *root;
}

TweenRecord* TweenManager::UnstartedSequence(TweenId id) {
    TweenRecord* sequence = Find(id);
    if (sequence == nullptr || sequence->state != TweenState::Running) {
        return nullptr;  // ended or killed: nothing left to build
    }
    if (sequence->kind != TweenKind::Sequence || !Unstarted(*sequence) ||
        sequence->parent != TweenRecord::NO_PARENT) {
        Log::Error("TweenSequence: a sequence can only be built before it starts and before it is nested");
        return nullptr;
    }
    return sequence;
}

}  // namespace engine
