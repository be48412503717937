#pragma once

#include <memory>
#include <vector>

namespace bench_support {

// A per-frame hook reached through its vtable only: the objects are made in a translation unit of
// their own, so the loop that calls them cannot see their type or inline their body.
class BareHook {
public:
    virtual ~BareHook() = default;
    virtual void OnFrame() = 0;
};

// Hooks that do what the world benchmark's spinners do in their per-frame hook.
std::vector<std::unique_ptr<BareHook>> MakeBareSpinners(int count);

}  // namespace bench_support
