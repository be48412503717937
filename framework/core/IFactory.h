#pragma once

#include <memory>

namespace framework {

// Makes an element of kind T for a value of V (an enumeration, usually), or none for a value it
// has nothing for.
template <class T, class V>
class IFactory {
public:
    virtual ~IFactory() = default;
    virtual std::unique_ptr<T> GetElement(V elementType) = 0;
};

}  // namespace framework
