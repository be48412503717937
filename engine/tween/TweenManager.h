#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/scene/LifeToken.h"
#include "engine/scene/WorldSystem.h"
#include "engine/tween/TweenPlayback.h"
#include "engine/tween/TweenPool.h"

namespace engine {

class World;

// Names one record of the manager's pool; the generation tells a later tween in the same slot apart.
struct TweenId {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
    friend bool operator==(const TweenId&, const TweenId&) = default;
};

// Runs the tweens of one world in the tween phase of each frame (`world.System<TweenManager>()`).
// A tween advances by the frame time in every tween phase after the one of the frame it was made
// in, so it ends `delay + duration` seconds after it was made. Tweens keep running on inactive
// objects; one whose target (or owner) is destroyed is killed without callbacks.
// Game code works through `Tween` and `TweenSequence` handles; the calls below serve them.
class TweenManager : public WorldSystem {
public:
    explicit TweenManager(World& world);

    WorldPhase Phase() const override { return WorldPhase::Tweens; }
    void Run(float deltaTime) override;

    // Top-level tweens and sequences that are still running.
    std::size_t RunningCount();

    // A new running record; the caller fills in what it moves.
    TweenId Create(TweenKind kind, LifeToken::Ptr life);
    TweenRecord* Find(TweenId id) { return pool_.Find(id.slot, id.generation); }

    bool IsActive(TweenId id);
    void Kill(TweenId id);
    void Complete(TweenId id);

    // Adds a tween that has not started to a sequence that has not started: after everything
    // (append) or at the start of the element added last (join). Logs an error and does nothing
    // otherwise.
    enum class Placement { Append, Join };
    void AddToSequence(TweenId sequence, TweenId tween, Placement placement);
    // A wait after everything in a sequence that has not started, or before everything in it.
    void AppendWait(TweenId sequence, float seconds);
    void PrependWait(TweenId sequence, float seconds);

private:
    // True for a record made in this frame (it moves from the next one on).
    static bool MadeThisFrame(TweenRecord& record, std::uint64_t frame);
    // Drops the records that have ended or joined a sequence from the running list, freeing the
    // ended ones.
    void Compact();
    // The top-level record that plays the given one.
    TweenRecord& RootOf(TweenRecord& record);
    TweenRecord* UnstartedSequence(TweenId id);

    World& world_;
    TweenPool pool_;
    TweenPlayback playback_;
    std::vector<TweenRecord*> running_;  // top-level records, in the order they were made
    // A record of the list has ended or joined a sequence since the list was last compacted.
    bool listChanged_ = false;
};

}  // namespace engine
