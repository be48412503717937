#pragma once

#include <cstddef>
#include <functional>
#include <iterator>
#include <utility>

#include "framework/parsing/Generator.h"

namespace framework {

// A sequence whose values are produced while it is iterated. Every iteration starts a fresh generator,
// so each one runs from the beginning; begin() is the first step. An iteration ends, and releases what
// its generator holds, when it runs out or when its iterator is dropped.
template <class T>
class LazySequence {
public:
    class Iterator {
    public:
        using value_type = T;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        explicit Iterator(Generator<T> generator) : generator_(std::move(generator)) { Advance(); }
        Iterator(Iterator&&) noexcept = default;
        Iterator& operator=(Iterator&&) noexcept = default;

        const T& operator*() const { return generator_.Current(); }
        Iterator& operator++() {
            Advance();
            return *this;
        }
        void operator++(int) { Advance(); }
        friend bool operator==(const Iterator& iterator, std::default_sentinel_t) {
            return !iterator.generator_;
        }

    private:
        // Drops the generator as soon as it has ended, which closes what it held.
        void Advance() {
            if (!generator_.Next()) {
                generator_.Reset();
            }
        }

        Generator<T> generator_;
    };

    explicit LazySequence(std::function<Generator<T>()> start) : start_(std::move(start)) {}

    Iterator begin() const { return Iterator(start_()); }
    std::default_sentinel_t end() const { return {}; }

private:
    std::function<Generator<T>()> start_;
};

}  // namespace framework
