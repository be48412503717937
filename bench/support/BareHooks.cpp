/*
 * Makes separately allocated spinners that the caller owns through base pointers; each call adds
 * 0.5 to an angle. A count of zero gives an empty list.
 */
#include "bench/support/BareHooks.h"

namespace bench_support {

namespace {

class BareSpinner : public BareHook {
public:
    void OnFrame() override { angle_ += 0.5f; }

private:
    float angle_ = 0;
};

}  // namespace

std::vector<std::unique_ptr<BareHook>> MakeBareSpinners(int count) {
    std::vector<std::unique_ptr<BareHook>> hooks;
    for (int i = 0; i < count; ++i) {
        hooks.push_back(std::make_unique<BareSpinner>());
    }
    return hooks;
}

}  // namespace bench_support
