#pragma once

namespace engine {

// A member that a copy of its owner does not take: the copy starts with a fresh T, and assigning
// keeps the owner's own. Components keep their run-time state in one, so that copying a component
// copies its settings alone and its copy constructor can stay the default one.
template <class T>
class FreshOnCopy {
public:
    FreshOnCopy() = default;
    FreshOnCopy(const FreshOnCopy& /*other*/) {}
    FreshOnCopy& operator=(const FreshOnCopy& /*other*/) { return *this; }

    T value{};
};

}  // namespace engine
