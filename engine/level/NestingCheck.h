#pragma once

namespace engine::level {

class Diagnostics;
struct LevelData;

// Holds templates and the scene to one nesting rule. Finds templates that contain a copy of
// themselves, directly or through other templates, and trees that would nest too deep to build:
// each object is one level, and a copy of a template is one object (the template's root) with the
// template's children under it; copies within copies of templates may also go only so deep.
// Reports each at the copy that closes the cycle or crosses the limit, and marks such templates
// so that nothing tries to expand them. Counts the objects a copy of each template builds on the way.
class NestingCheck {
public:
    static void Mark(LevelData& data, Diagnostics& diagnostics);
};

}  // namespace engine::level
