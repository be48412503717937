#pragma once

#include <vector>

#include "app/autopilot/ErrandChooser.h"
#include "app/autopilot/StationView.h"
#include "engine/camera/DisplaySize.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "game/areas/DepositItemArea.h"
#include "game/areas/DumpsterArea.h"
#include "game/areas/FillFuelTankArea.h"
#include "game/areas/FuelTank.h"
#include "game/areas/HoseHandle.h"
#include "game/areas/HosePickupArea.h"
#include "game/areas/HoseReleaseArea.h"
#include "game/areas/InstallCarPartArea.h"
#include "game/areas/RefuelArea.h"
#include "game/areas/RegenerativeItemGrabArea.h"
#include "game/areas/RemoveCarPartArea.h"
#include "game/areas/SimpleItemGrabArea.h"
#include "tests/game/areas/PurchaseAreaFixture.h"
#include "ui/screen/FixedJoystick.h"

namespace app::test_support {

// A station built in code, piece by piece, around a player with a stack of 6 who walks at the
// default level's speed, and the on-screen joystick the autopilot steers with.
class AutopilotFixture : public game::test_support::PurchaseAreaFixture {
protected:
    using StackItemType = game::StackItemType;

    // The fuel station: a tank with its nozzle, the pickup beside it, the fill area, a canister
    // supply, and the hose's reach round everything within 20 m of the origin.
    struct FuelStation {
        game::FuelTank* tank = nullptr;
        game::HoseHandle* nozzle = nullptr;
        game::HosePickupArea* pickup = nullptr;
        game::HoseReleaseArea* reach = nullptr;
        game::FillFuelTankArea* fill = nullptr;
        game::GrabItemActivityBase* canisters = nullptr;
    };

    game::Joystick* stick = nullptr;

    void SetUp() override {
        PurchaseAreaFixture::SetUp();
        player.movement->movementSpeed = 5;
        PlaceAt(*player.object, {0, 0, 0});
        stick = &MakeStick();
    }

    // A stick of 200 pixels at the bottom of a 1000 x 2000 pixel screen.
    game::Joystick& MakeStick() {
        engine::DisplaySize::Of(world) = {1000, 2000};
        auto& canvas = Object("ScreenCanvas").Add<engine::Canvas>();
        auto& root = Object("Joystick", &canvas.Node()).Add<engine::UiRect>();
        root.SetAnchors({0.5f, 0}, {0.5f, 0});
        root.SetSizeDelta({200, 200});
        root.SetAnchoredPosition({0, 300});
        auto& joystick = root.Object().Add<game::FixedJoystick>();
        auto& background = Object("Background", &root.Node()).Add<engine::UiRect>();
        background.SetAnchors({0, 0}, {1, 1});
        background.Object().Add<engine::Image>();
        auto& handle = Object("Handle", &background.Node()).Add<engine::UiRect>();
        handle.SetSizeDelta({60, 60});
        joystick.background = &background;
        joystick.handle = &handle;
        return joystick;
    }

    // A removal area at `position` holding an old part of the type, open.
    game::RemoveCarPartArea& Removal(const engine::Vec3& position,
                                     StackItemType old = StackItemType::OldWheel) {
        auto& area = Area<game::RemoveCarPartArea>(position, {1.2f, 2, 1.2f}, "Removal");
        area.oldPart = &Item(old, position + engine::Vec3(0, 0.4f, 1), "OldPart");
        area.Object().SetActive(true);
        return area;
    }

    // An install area at `position` for the new part, open.
    game::InstallCarPartArea& Install(const engine::Vec3& position,
                                      StackItemType part = StackItemType::NewWheel) {
        auto& area = Area<game::InstallCarPartArea>(position, {1.2f, 2, 1.2f}, "Install");
        area.partInstallTarget = &Object("Mount");
        area.partInstallTarget->Node().SetPosition(position + engine::Vec3(0, 0.4f, 1));
        area.installedItemType = part;
        area.Object().SetActive(true);
        return area;
    }

    // A supply whose stand of six refills itself from a template of the item.
    game::RegenerativeItemGrabArea& Supply(StackItemType type, const engine::Vec3& position) {
        game::StackItemStand& stand = Stand(type, 6, position + engine::Vec3(-1.5f, 0, 2), "SupplyStand");
        auto& area = Area<game::RegenerativeItemGrabArea>(position, {3, 2, 3}, "Supply");
        area.linkedItemStand = &stand;
        area.stackItemTemplate = &ItemTemplate(type);
        area.stackItemsParent = &stand.Object();
        area.Object().SetActive(true);
        return area;
    }

    // A deposit stand of four with its deposit area at `position` and its pickup area 4 m behind.
    game::DepositItemArea& Deposit(StackItemType type, const engine::Vec3& position) {
        game::StackItemStand& stand = Stand(type, 4, position + engine::Vec3(-1, 0, 2), "DepositStand");
        auto& area = Area<game::DepositItemArea>(position, {3, 2, 3}, "Deposit");
        area.linkedItemStand = &stand;
        area.Object().SetActive(true);
        auto& pickup = Area<game::SimpleItemGrabArea>(position + engine::Vec3(0, 0, 4), {3, 2, 3}, "Pickup");
        pickup.linkedItemStand = &stand;
        pickup.Object().SetActive(true);
        return area;
    }

    game::DumpsterArea& Dumpster(const engine::Vec3& position) {
        auto& area = Area<game::DumpsterArea>(position, {3, 2, 3}, "Dumpster");
        area.Object().SetActive(true);
        return area;
    }

    // At `position`, the tank holding `fuel` units of 4.
    FuelStation Fuel(const engine::Vec3& position, float fuel) {
        FuelStation station;
        world.Preferences().SetFloat("FuelTankFill_0", fuel);
        engine::SceneObject& tankObject = Object("FuelTank");
        tankObject.Node().SetPosition(position);
        station.tank = &tankObject.Add<game::FuelTank>();
        engine::SceneObject& hook = Object("Hook", &tankObject.Node());
        engine::SceneObject& nozzleObject = Object("Nozzle", &hook.Node());
        nozzleObject.SetActive(false);
        station.nozzle = &nozzleObject.Add<game::HoseHandle>();
        station.nozzle->defaultParent = &hook;
        station.nozzle->linkedTank = station.tank;
        nozzleObject.SetActive(true);
        station.pickup =
            &Area<game::HosePickupArea>(position + engine::Vec3(2.5f, 0, 0), {1.6f, 2, 1.6f}, "Pickup");
        station.pickup->hoseHandle = station.nozzle;
        station.pickup->Object().SetActive(true);
        station.reach = &Area<game::HoseReleaseArea>({0, 0, 0}, {40, 4, 40}, "Reach");
        station.reach->hoseHandle = station.nozzle;
        station.reach->Object().SetActive(true);
        station.fill =
            &Area<game::FillFuelTankArea>(position + engine::Vec3(0, 0, 2.5f), {2.4f, 2, 2.4f}, "Fill");
        station.fill->fuelTank = station.tank;
        station.fill->Object().SetActive(true);
        station.canisters = &Supply(StackItemType::FuelCanister, position + engine::Vec3(-5, 0, 0));
        return station;
    }

    void Carry(StackItemType type, int count) {
        for (int i = 0; i < count; ++i) {
            ASSERT_TRUE(
                player.stack->TryRegisterStackedItem(Item(type, player.Node().Position(), "Carried")));
        }
    }

    Errand Choose(const std::vector<engine::Ref<engine::SceneObject>>& skipped = {}) const {
        return ErrandChooser(StationView(world, skipped)).Next();
    }
};

}  // namespace app::test_support
