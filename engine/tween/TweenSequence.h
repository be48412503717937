#pragma once

#include "engine/tween/Tween.h"

namespace engine {

class World;

// Handle to a timeline of tweens, built right after it is made (before its first frame):
// `Append` puts a tween after everything so far, `Join` runs it together with the element added
// last, `AppendWait` adds a pause at the end and `PrependWait` one before everything. Loops
// replay the whole timeline from its beginning, putting every value back where it started and
// calling the start and completion callbacks of its tweens again. The sequence has no ease of its
// own; each tween keeps its own. It is killed silently once the target of any of its tweens is
// destroyed.
class TweenSequence : public TweenHandle<TweenSequence> {
public:
    TweenSequence() = default;

    static TweenSequence Create(World& world);

    TweenSequence& Append(const Tween& tween);
    TweenSequence& Join(const Tween& tween);
    TweenSequence& AppendWait(float seconds);
    TweenSequence& PrependWait(float seconds);

private:
    friend class Tween;
    TweenSequence(TweenManager& manager, TweenId id) : TweenHandle(&manager, id) {}
    TweenSequence& Add(const Tween& tween, TweenManager::Placement placement);
};

}  // namespace engine
