#pragma once

#include <unordered_map>
#include <vector>

namespace engine::level {

struct LevelData;

// Which templates hold copies of which, directly or through others. The templates that hold one
// are found once for it and kept, so that any number of questions about it cost one look-up each.
class TemplateHolders {
public:
    explicit TemplateHolders(const LevelData& data);

    // Whether copies of template `outer` hold a copy of template `inner`.
    bool Holds(int outer, int inner);

private:
    // For each template, the templates whose definitions hold a copy of it.
    std::vector<std::vector<int>> usedBy_;
    std::unordered_map<int, std::vector<bool>> holdersOf_;
};

}  // namespace engine::level
