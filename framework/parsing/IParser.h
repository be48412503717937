#pragma once

#include <string>

#include "framework/parsing/LazySequence.h"

namespace framework {

// Turns a file into values produced lazily: the file is read while the sequence is iterated.
template <class T>
class IParser {
public:
    virtual ~IParser() = default;
    virtual LazySequence<T> Parse(std::string path) = 0;
};

}  // namespace framework
