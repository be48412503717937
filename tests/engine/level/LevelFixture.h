#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/level/LevelLoadError.h"
#include "engine/level/LevelLoader.h"
#include "engine/level/LoadedLevel.h"
#include "engine/level/types/TypeRegistry.h"
#include "engine/math/Color.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/TestWorld.h"

namespace level_test {

enum class Fuel { Petrol, Diesel, Electric };

struct Price {
    int amount = 0;
    std::string currency;
};

// An asset type, and one derived from it that takes its fields with Inherits.
struct PriceTable {
    std::vector<Price> prices;
};
struct DiscountTable : PriceTable {
    float discount = 0;
};

class Marked {
public:
    virtual ~Marked() = default;
};

// A component with a field of every kind.
class Holder : public engine::Component, public Marked {
public:
    int count = 0;
    unsigned char small = 0;
    std::int64_t big = 0;
    float speed = 0;
    bool flag = false;
    std::string label;
    engine::Vec2 size{0, 0};
    engine::Vec3 offset{0, 0, 0};
    engine::Quat turn{1, 0, 0, 0};
    engine::Color tint;
    Fuel fuel = Fuel::Petrol;
    std::vector<Fuel> fuels;
    std::vector<bool> switches;
    Price price;
    std::vector<Price> prices;
    engine::Ref<engine::SceneObject> target;
    std::vector<engine::Ref<engine::SceneObject>> targets;
    engine::Ref<Holder> peer;
    engine::Ref<Marked> marked;
    PriceTable* table = nullptr;
    // Registered as taking no negative numbers.
    int capacity = 0;
    engine::Vec3 extent{0, 0, 0};
    std::vector<float> durations;
    // Run-time state, not level data: copies never take it.
    int runtimeCounter = 0;
};

// Fields shared through a base; Marker sits second so that the component base is not at offset 0.
class AreaBase : public engine::Component {
public:
    float interval = 0.25f;
};
class Probe : public Marked, public AreaBase {
public:
    std::string note;

protected:
    // Notes "Object:note" in the world's ProbeJournal: the order of creation hooks, and that the
    // fields were set before them.
    void OnCreate() override;
};

struct ProbeJournal {
    std::vector<std::string> entries;
};

// A whole level around the JSON texts of its scene list, templates and assets.
inline std::string Level(const std::string& scene, const std::string& templates = "{}",
                         const std::string& assets = "{}") {
    return R"({"format": "station-level", "version": 1, "scene": )" + scene + R"(, "templates": )" +
           templates + R"(, "assets": )" + assets + "}";
}

// One object holding one TestHolder with the given fields, after a Station tree to point at.
std::string HolderWith(const std::string& fields);
inline const std::string HOLDER_FIELDS = "/scene/1/components/0/fields";

std::string Repeated(const std::string& text, int times);

// Templates T0 ... T<count - 1>, each a chain of `levels` nested objects whose deepest is a copy of
// the next template.
std::string CopyChain(int count, int levels);

// Every test reads levels with these types.
void RegisterTestTypes(engine::types::TypeRegistry& registry);

// A world with the test types registered and helpers to read fixture texts.
class LevelTest : public testing_support::TestWorld {
protected:
    LevelTest() { RegisterTestTypes(registry); }

    engine::level::LevelCheck Check(const std::string& content) const {
        return engine::level::LevelLoader(registry).Check({"test.json", content});
    }
    engine::level::LoadedLevel Load(const std::string& content) {
        return engine::level::LevelLoader(registry).Load({"test.json", content}, world);
    }
    engine::types::TypeRegistry registry;
};

}  // namespace level_test
