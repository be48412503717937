#pragma once

namespace framework {

// An authored tween: where it starts, where it ends and how long it takes, in seconds. What the
// values mean is up to the owner that hands them to a tween.
template <class T>
struct TweenTransitionData {
    T startValue{};
    T endValue{};
    float transitionDuration = 0;
};

}  // namespace framework
