#pragma once

#include <string>

#include "framework/storages/WeightedStorage.h"

namespace framework {

// A storage of texts, drawn by weight.
class StringWeightedStorage : public WeightedStorage<std::string> {};

}  // namespace framework
