#pragma once

#include <string>

#include "framework/storages/SeededStorage.h"

namespace framework {

// A storage of texts, each drawn with the same chance.
class StringSeededStorage : public SeededStorage<std::string> {};

}  // namespace framework
