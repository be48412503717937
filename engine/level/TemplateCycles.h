#pragma once

namespace engine::level {

class Diagnostics;
struct LevelData;

// Finds templates that contain a copy of themselves, directly or through other templates, and
// templates whose copies would nest too deep to build; reports each at the copy that closes the
// cycle or crosses the limit and marks those templates so nothing tries to expand them. Counts
// the objects a copy of each template builds on the way.
class TemplateCycles {
public:
    static void Mark(LevelData& data, Diagnostics& diagnostics);
};

}  // namespace engine::level
