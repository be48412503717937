#pragma once

#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/TriggerListener.h"
#include "game/areas/StackItemStand.h"
#include "tests/game/player/CharacterFixture.h"

namespace game::test_support {

// Notes the scene time of every trigger volume its object enters.
class EntryClock : public engine::Component, public engine::TriggerListener {
public:
    std::vector<float> entries;
    void OnTriggerEnter(engine::Collider&) override { entries.push_back(World().Time()); }
};

// Characters, stands and areas.
class AreaFixture : public CharacterFixture {
protected:
    static constexpr float SLOT_SPACING = 0.6f;

    // A stand at `position` with `slots` slots in a row along X.
    StackItemStand& Stand(StackItemType type, int slots, const engine::Vec3& position,
                          const char* name = "Stand") {
        engine::SceneObject& object = Object(name);
        object.Node().SetPosition(position);
        auto& stand = object.Add<StackItemStand>();
        stand.standItemType = type;
        for (int i = 0; i < slots; ++i) {
            engine::SceneObject& slot = Object("Slot" + std::to_string(i), &object.Node());
            slot.Node().SetLocalPosition({SLOT_SPACING * static_cast<float>(i), 0, 0});
            slot.Node().SetLocalEuler({0, 30, 0});
            stand.stackItemSlots.emplace_back(&slot);
        }
        return stand;
    }

    // Puts `count` items of the type on the stand's slots, as if they had been deposited.
    void Fill(StackItemStand& stand, StackItemType type, int count) {
        for (int i = 0; i < count; ++i) {
            engine::SceneNode* slot = stand.GetNextFreeItemSlot();
            StackItem& item = Item(type, slot->Position(), "StandItem");
            item.Node().SetParent(&stand.Node());
            stand.AddStackItem(item);
        }
    }

    engine::SceneObject& ItemTemplate(StackItemType type, const char* name = "ItemTemplate") {
        engine::SceneObject& object = world.CreateTemplateObject(name);
        object.Add<StackItem>().stackItemType = type;
        return object;
    }

    // Puts a character where it stands now, as a teleport; the physics step after reports it.
    static void PlaceAt(engine::SceneObject& character, const engine::Vec3& position) {
        character.Node().SetPosition(position);
    }

    static constexpr engine::Vec3 OUTSIDE{30, 0, 30};
};

}  // namespace game::test_support
