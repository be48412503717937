#include "bench/support/StressLevel.h"

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/level/Json.h"
#include "game/flow/LevelProgressController.h"

namespace bench_support {

namespace {

using engine::level::Json;

// Slot 2 of the default station: the pieces every further slot copies, and where its car stops.
constexpr std::size_t MODEL_SLOT = 2;
constexpr float FIRST_SLOT_X = -6;
constexpr float SLOT_Z = 8;
// The added helpers' yard: rows of places east of the dumpster and the fuel station, its first row
// level with the dumpster.
constexpr float YARD_X = 13;
constexpr float YARD_Z = -3;
constexpr float YARD_SPACING = 2.5f;
constexpr std::size_t YARD_COLUMNS = 20;

// A reference path's leading names and what they become in a copy.
using Renames = std::vector<std::pair<std::string, std::string>>;

Json& Child(Json& object, const std::string& name) {
    for (Json& child : object["children"]) {
        if (child.value("name", "") == name) {
            return child;
        }
    }
    throw std::logic_error("\"" + object.value("name", "") + "\" of the default level has no child \"" +
                           name + "\"");
}

Json& ComponentOf(Json& object, const std::string& type) {
    for (Json& component : object["components"]) {
        if (component["type"] == type) {
            return component["fields"];
        }
    }
    throw std::logic_error("\"" + object.value("name", "") + "\" of the default level has no " + type);
}

// `path` with its leading names replaced, whole names only: "WheelHelper" renames
// "WheelHelper/StackOrigin" but leaves "WheelHelperPoints/Idle" alone.
std::string Renamed(const std::string& path, const Renames& renames) {
    for (const auto& [from, to] : renames) {
        if (path == from) {
            return to;
        }
        if (path.size() > from.size() && path.compare(0, from.size(), from) == 0 &&
            path[from.size()] == '/') {
            return to + path.substr(from.size());
        }
    }
    return path;
}

// Points every object reference inside `value` (fields, callback lists and their arguments) at the copy.
void Rename(Json& value, const Renames& renames) {
    if (value.is_object()) {
        for (auto& [key, member] : value.items()) {
            if (key == "object" && member.is_string()) {
                member = Renamed(member.get<std::string>(), renames);
            } else {
                Rename(member, renames);
            }
        }
    } else if (value.is_array()) {
        for (Json& element : value) {
            Rename(element, renames);
        }
    }
}

void MoveAlongRoad(Json& object, float distance) {
    if (!object.contains("position")) {
        object["position"] = Json::array({0, 0, 0});
    }
    object["position"][0] = object["position"][0].get<float>() + distance;
}

// Puts `object` at (x, z) on the station's ground, at the height it had.
void PlaceAt(Json& object, float x, float z) {
    const float height = object.contains("position") ? object["position"][1].get<float>() : 0.0f;
    object["position"] = Json::array({x, height, z});
}

// A copy of `model` named `name`, its references renamed.
Json Copy(const Json& model, const std::string& name, const Renames& renames = {}) {
    Json copy = model;
    copy["name"] = name;
    Rename(copy, renames);
    return copy;
}

// A path whose waypoints are all moved along the road: the entrance and exit paths of a slot.
Json CopyPath(const Json& model, const std::string& name, float distance) {
    Json copy = model;
    copy["name"] = name;
    for (Json& waypoint : copy["children"]) {
        MoveAlongRoad(waypoint, distance);
    }
    return copy;
}

Json ObjectReference(const std::string& path) {
    return Json{{"object", path}};
}

// The reaction that asks for the slot's first car when the level starts, if the slot stands by then.
Json FirstCarOnStart(std::size_t slot) {
    return Json{{"type", "EventReaction"},
                {"fields",
                 {{"observedEvent", {{"event", "LevelInitialized"}}},
                  {"reactions", Json::array({Json{{"object", "Progression"},
                                                  {"component", "CarSequenceController"},
                                                  {"method", "GenerateCarAtIndex"},
                                                  {"argument", slot}}})}}}};
}

// Stretches a shape lying along the road over `extra` more metres to the east, where the added slots
// stand; the shape's size and centre are in the object's own units, which its scale stretches.
void StretchEast(Json& object, float extra) {
    const float scale = object.contains("scale") ? object["scale"][0].get<float>() : 1.0f;
    Json& fields = ComponentOf(object, "MeshShape");
    fields["size"][0] = fields["size"][0].get<float>() + extra / scale;
    fields["center"][0] = fields["center"][0].get<float>() + extra / scale / 2;
}

// Adds slots to the default station's template. It holds the station's pieces by reference, so the
// station's own list of children must not change while it works (the helpers join it afterwards).
class StationGrower {
public:
    explicit StationGrower(Json& station)
        : station_(station),
          slots_(Child(station, "Slots")),
          paths_(Child(station, "CarPaths")),
          purchases_(Child(station, "Purchases")),
          progression_(Child(station, "Progression")),
          modelSlot_(Child(slots_, "Slot" + std::to_string(MODEL_SLOT))),
          modelEntrance_(Child(paths_, "Entrance" + std::to_string(MODEL_SLOT))),
          modelExit_(Child(paths_, "Exit" + std::to_string(MODEL_SLOT))),
          modelSlotArea_(Child(purchases_, "CarSlotTwoArea")) {}

    // Slot `slot` with its paths, its purchase area (at `firstAreaIndex` in the level's list), and its
    // helper with the helper's purchase area (the next index).
    void AddSlot(std::size_t slot, std::size_t firstAreaIndex) {
        const float distance = static_cast<float>(slot - MODEL_SLOT) * StressLevel::SLOT_SPACING;
        const std::string name = "Slot" + std::to_string(slot);
        const std::string slotPath = "Slots/" + name;
        const std::string areaName = "CarSlot" + std::to_string(slot) + "Area";

        Json slotObject = Copy(modelSlot_, name);
        MoveAlongRoad(slotObject, distance);
        slotObject["components"].push_back(FirstCarOnStart(slot));
        slots_["children"].push_back(std::move(slotObject));
        ComponentOf(station_, "Level")["driverWaitPositions"].push_back(
            ObjectReference(slotPath + "/DriverWait"));

        const std::string entrance = "Entrance" + std::to_string(slot);
        const std::string exit = "Exit" + std::to_string(slot);
        paths_["children"].push_back(CopyPath(modelEntrance_, entrance, distance));
        paths_["children"].push_back(CopyPath(modelExit_, exit, distance));
        Json& sequence = ComponentOf(progression_, "CarSequenceController");
        sequence["carEntranceTrajectories"].push_back(Trajectory(entrance, modelEntrance_));
        sequence["carFinishTrajectories"].push_back(Trajectory(exit, modelExit_));

        Json area = Copy(modelSlotArea_, areaName,
                         {{"Purchases/CarSlotTwoArea", "Purchases/" + areaName},
                          {"Slots/Slot" + std::to_string(MODEL_SLOT), slotPath}});
        MoveAlongRoad(area, distance);
        for (Json& call : ComponentOf(area, "PurchaseArea")["OnAreaPurchased"]) {
            if (call["method"] == "GenerateCarAtIndex") {
                call["argument"] = slot;
            }
        }
        AddPurchaseArea(std::move(area), firstAreaIndex);
        AddHelper(slot, firstAreaIndex + 1);
    }

    // The helpers made so far, for the station's children.
    std::vector<Json> TakeHelpers() { return std::move(helpers_); }

private:
    // Wheel helpers for even slots, fuel helpers for odd ones: each a copy of the default's helper of
    // that kind, serving the same stands. As in the default, a helper starts and idles where its
    // purchase area lies: in a yard east of the stands, each helper as near them whatever the number
    // of slots, so that every helper's errands are alike.
    void AddHelper(std::size_t slot, std::size_t areaIndex) {
        const std::string kind = slot % 2 == 0 ? "Wheel" : "Fuel";
        const std::string name = "Helper" + std::to_string(slot);
        const std::string areaName = name + "Area";
        const std::string points = kind + "HelperPoints";
        const std::string idle = "Idle" + std::to_string(slot);
        const std::size_t place = slot - StressLevel::DEFAULT_SLOTS;
        const float x = YARD_X + static_cast<float>(place % YARD_COLUMNS) * YARD_SPACING;
        const float z = YARD_Z - static_cast<float>(place / YARD_COLUMNS) * YARD_SPACING;

        Json& pointsObject = Child(station_, points);
        Json idlePoint = Copy(Child(pointsObject, "Idle"), idle);
        PlaceAt(idlePoint, x, z);
        pointsObject["children"].push_back(std::move(idlePoint));

        Json helper = Copy(Child(station_, kind + "Helper"), name,
                           {{kind + "Helper", name}, {points + "/Idle", points + "/" + idle}});
        PlaceAt(helper, x, z);
        helpers_.push_back(std::move(helper));

        Json area =
            Copy(Child(purchases_, kind + "HelperArea"), areaName,
                 {{"Purchases/" + kind + "HelperArea", "Purchases/" + areaName}, {kind + "Helper", name}});
        PlaceAt(area, x, z);
        AddPurchaseArea(std::move(area), areaIndex);
    }

    void AddPurchaseArea(Json area, std::size_t index) {
        ComponentOf(area, "PurchaseArea")["purchaseAreaIndex"] = index;
        ComponentOf(progression_, "LevelProgressController")["unlockableAreasGO"].push_back(
            ObjectReference("Purchases/" + area["name"].get<std::string>()));
        purchases_["children"].push_back(std::move(area));
    }

    static Json Trajectory(const std::string& path, const Json& model) {
        Json waypoints = Json::array();
        for (const Json& waypoint : model["children"]) {
            waypoints.push_back(
                ObjectReference("CarPaths/" + path + "/" + waypoint["name"].get<std::string>()));
        }
        return Json{{"trajectoryWaypoints", std::move(waypoints)}};
    }

    Json& station_;
    Json& slots_;
    Json& paths_;
    Json& purchases_;
    Json& progression_;
    // Copies rather than references: the lists they come from grow as slots are added.
    Json modelSlot_;
    Json modelEntrance_;
    Json modelExit_;
    Json modelSlotArea_;
    std::vector<Json> helpers_;
};

// The added helpers join the station right after the default's fuel helper, so that, as the default's
// own, they are made before the progression that switches them on or off.
void InsertHelpers(Json& station, std::vector<Json> helpers) {
    Json children = Json::array();
    bool placed = false;
    for (Json& child : station["children"]) {
        const bool model = child.value("name", "") == "FuelHelper";
        children.push_back(std::move(child));
        if (model) {
            for (Json& helper : helpers) {
                children.push_back(std::move(helper));
            }
            placed = true;
        }
    }
    if (!placed) {
        throw std::logic_error("the default level's station has no \"FuelHelper\"");
    }
    station["children"] = std::move(children);
}

// Widens the ground, the road and its lines over the `extra` metres of the added slots.
void StretchGround(Json& station, float extra) {
    StretchEast(Child(station, "Ground"), extra);
    Json& road = Child(station, "Road");
    StretchEast(road, extra);
    StretchEast(Child(road, "NearLine"), extra);
    StretchEast(Child(road, "FarLine"), extra);
}

// The pools the default fills for its three cars (their job and fuel popups) or its nine purchase areas
// (their price popups) hold as many for the grown station.
void GrowPools(Json& level, std::size_t slots, std::size_t purchaseAreas) {
    for (Json& object : level["scene"]) {
        if (object.value("name", "") != "PoolController") {
            continue;
        }
        for (Json& item : ComponentOf(object, "PoolController")["itemsToPool"]) {
            const Json& pooled = item["pooledObject"];
            const std::string name = pooled.is_object() ? pooled.value("template", "") : "";
            if (name == "CarJobPopup" || name == "ProgressPopup") {
                item["pooledAmount"] = slots;
            } else if (name == "PurchaseAreaPopup") {
                item["pooledAmount"] = purchaseAreas;
            }
        }
        return;
    }
    throw std::logic_error("the default level has no \"PoolController\"");
}

}  // namespace

StressLevel StressLevel::Generate(std::size_t slots) {
    if (slots < DEFAULT_SLOTS) {
        throw std::invalid_argument("a stress level has at least the default station's " +
                                    std::to_string(DEFAULT_SLOTS) + " car slots, not " +
                                    std::to_string(slots));
    }
    Json level = Json::parse(engine::level::LevelText::Default().content);
    Json& station = level["templates"]["Station"];
    std::vector<Json> helpers;
    {
        StationGrower grower(station);
        for (std::size_t slot = DEFAULT_SLOTS; slot < slots; ++slot) {
            grower.AddSlot(slot, DEFAULT_PURCHASE_AREAS + 2 * (slot - DEFAULT_SLOTS));
        }
        helpers = grower.TakeHelpers();
    }
    InsertHelpers(station, std::move(helpers));
    StretchGround(station, static_cast<float>(slots - DEFAULT_SLOTS) * SLOT_SPACING);
    StressLevel made{slots, {}};
    GrowPools(level, slots, made.PurchaseAreas());
    made.text = {"stress-" + std::to_string(slots) + ".json", level.dump(1)};
    return made;
}

std::size_t StressLevel::PurchaseAreas() const {
    return DEFAULT_PURCHASE_AREAS + 2 * (slots - DEFAULT_SLOTS);
}

void StressLevel::SaveEverythingBought(engine::PreferenceStore& store) const {
    for (std::size_t area = 0; area < PurchaseAreas(); ++area) {
        store.SetInt(game::LevelProgressController::AreaStatusKey(area),
                     game::LevelProgressController::AREA_STATUS_UNLOCKED);
    }
    store.SetInt(game::LevelProgressController::WHEEL_JOB_COUNT_PREFS_KEY, 1);
}

engine::Vec3 StressLevel::SlotPosition(std::size_t slot) {
    return {FIRST_SLOT_X + static_cast<float>(slot) * SLOT_SPACING, 0, SLOT_Z};
}

}  // namespace bench_support
