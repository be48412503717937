#pragma once

namespace engine::level {

class Diagnostics;
struct LevelData;

// Finds templates that contain a copy of themselves, directly or through other templates, reports
// each cycle at the copy that closes it and marks its templates so nothing tries to expand them.
class TemplateCycles {
public:
    static void Mark(LevelData& data, Diagnostics& diagnostics);
};

}  // namespace engine::level
