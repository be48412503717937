/*
 * Loads small levels from JSON and compares the resulting objects, components and references with
 * what the text says. Most tests go through Load, which fills the fixture's world, and then walk
 * from the level's roots or templates by child index. Copies are made either by the loader, where
 * a scene or template entry names a template, or later by Instantiate, and both have to keep their
 * references inside the right copy. The order of creation hooks is read from the ProbeJournal in
 * the world, which gathers entries for the whole test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/World.h"
#include "tests/engine/level/LevelFixture.h"

namespace level_test {
namespace {

using engine::SceneObject;
using engine::Vec3;
using testing::ElementsAre;

// Children are addressed by position, so the order in the JSON text matters to the callers. The
// index is not checked here; callers pass only positions their level text defines.
SceneObject& Child(const SceneObject& object, std::size_t index) {
    return object.Node().Child(index).Object();
}

TEST_F(LevelTest, ReadsEveryFieldKindAndObjectSetting) {
    const auto level = Load(Level(
        R"([
        {"name": "Station", "tag": "Ground", "layer": 3, "position": [1, 2, 3], "rotation": [0, 90, 0],
         "scale": [2, 2, 2], "children": [{"name": "Slot", "active": false}]},
        {"name": "H", "components": [
            {"type": "TestProbe", "enabled": false, "fields": {"interval": 2, "note": "n"}},
            {"type": "TestHolder", "fields": {
                "count": -7, "small": 200, "speed": 1.5, "flag": true, "label": "Pit", "size": [1, 2],
                "offset": [1, 2, 3], "turn": [0, 90, 0], "tint": "#FF000080", "fuel": "Diesel",
                "fuels": ["Electric", "Petrol"], "switches": [true, false, true],
                "price": {"amount": 5, "currency": "gold"}, "prices": [{"amount": 1}, {"amount": 2}],
                "target": {"object": "/Station/Slot"}, "targets": [{"template": "Car"}, null, {"object": "/H"}],
                "peer": {"object": "/H"}, "marked": {"object": "/H", "component": "TestProbe"},
                "table": {"asset": "Discounts"}}}]}])",
        R"({"Car": {}})",
        R"({"Discounts": {"type": "DiscountTable", "fields": {"discount": 0.5, "prices": [{"amount": 9}]}}})"));
    // Roots come in the order of the scene list: Station is 0 and H is 1.
    SceneObject& station = *level.Roots()[0];
    EXPECT_EQ(station.Tag(), "Ground");
    EXPECT_EQ(station.Layer(), 3);
    EXPECT_EQ(station.Node().LocalPosition(), Vec3(1, 2, 3));
    // The angle is stored as a quaternion and converted back, so it is compared with a tolerance,
    // unlike the position and scale.
    EXPECT_NEAR(station.Node().LocalEuler().y, 90, 1e-3);
    EXPECT_EQ(station.Node().LocalScale(), Vec3(2, 2, 2));
    // Slot is switched off by its own entry, and that must not spread upwards to Station.
    EXPECT_FALSE(Child(station, 0).IsActive());
    EXPECT_TRUE(station.IsActiveInScene());

    SceneObject& h = *level.Roots()[1];
    const auto& probe = *h.Get<Probe>();
    EXPECT_FALSE(probe.IsEnabled());
    EXPECT_EQ(probe.interval, 2);
    const auto& holder = *h.Get<Holder>();
    EXPECT_EQ(holder.count, -7);
    EXPECT_EQ(holder.small, 200);
    EXPECT_EQ(holder.speed, 1.5f);
    EXPECT_TRUE(holder.flag);
    EXPECT_EQ(holder.label, "Pit");
    EXPECT_EQ(holder.size, engine::Vec2(1, 2));
    EXPECT_EQ(holder.offset, Vec3(1, 2, 3));
    EXPECT_NEAR(engine::rotation::ToEuler(holder.turn).y, 90, 1e-3);
    // The last two hex digits are alpha: 80 is 128, so the expected value is 128 / 255, about
    // 0.502.
    EXPECT_EQ(holder.tint, (engine::Color{1, 0, 0, 128 / 255.0f}));
    EXPECT_EQ(holder.fuel, Fuel::Diesel);
    EXPECT_THAT(holder.fuels, ElementsAre(Fuel::Electric, Fuel::Petrol));
    EXPECT_THAT(holder.switches, ElementsAre(true, false, true));
    EXPECT_EQ(holder.price.amount, 5);
    EXPECT_EQ(holder.price.currency, "gold");
    ASSERT_EQ(holder.prices.size(), 2u);
    EXPECT_EQ(holder.prices[1].amount, 2);
    EXPECT_EQ(holder.target.Get(), &Child(station, 0));
    ASSERT_EQ(holder.targets.size(), 3u);
    EXPECT_EQ(holder.targets[0].Get(), level.Template("Car"));
    // A template is a real object that references can point at, yet it stays out of the scene.
    EXPECT_FALSE(level.Template("Car")->IsInScene());
    // A null in the list keeps its place as an empty reference, so the reference to H is still at
    // index 2.
    EXPECT_EQ(holder.targets[1], nullptr);
    EXPECT_EQ(holder.targets[2].Get(), &h);
    EXPECT_EQ(holder.peer.Get(), &holder);
    // H carries two components that are Marked, the Probe and the Holder, so the JSON names
    // TestProbe to choose one. The cast gives the address of the Marked part, which is what the
    // reference has to hold.
    EXPECT_EQ(holder.marked.Get(), static_cast<const Marked*>(&probe));
    // A DiscountTable asset serves a PriceTable* field through the base registered with Inherits.
    auto* discounts = level.Asset<DiscountTable>("Discounts");
    ASSERT_NE(discounts, nullptr);
    // The field holds the PriceTable part of the asset itself, not a copy, so the prices read
    // through it below are those of Discounts.
    EXPECT_EQ(holder.table, static_cast<PriceTable*>(discounts));
    EXPECT_EQ(discounts->discount, 0.5f);
    ASSERT_EQ(holder.table->prices.size(), 1u);
    EXPECT_EQ(holder.table->prices[0].amount, 9);
}

TEST_F(LevelTest, CreationHooksOfTheSceneRunInPreOrderWithTheFieldsAlreadySet) {
    // The returned level is dropped at once. The journal belongs to the world, so the entries can
    // still be read.
    Load(Level(R"([
        {"name": "A", "components": [{"type": "TestProbe", "fields": {"note": "1"}}, {"type": "TestProbe", "fields": {"note": "2"}}],
         "children": [{"name": "B", "components": [{"type": "TestProbe", "fields": {"note": "3"}}],
                       "children": [{"name": "C", "components": [{"type": "TestProbe", "fields": {"note": "4"}}]}]},
                      {"name": "D", "active": false, "components": [{"type": "TestProbe", "fields": {"note": "later"}}]},
                      {"name": "E", "components": [{"type": "TestProbe", "fields": {"note": "5"}}]}]},
        {"name": "F", "components": [{"type": "TestProbe", "fields": {"note": "6"}}]}])"));
    // An object's components run in listed order, then its children depth first, which puts C
    // before E. D is inactive, so its hook has not run and "later" is missing.
    EXPECT_THAT(world.ClassState<ProbeJournal>().entries,
                ElementsAre("A:1", "A:2", "B:3", "C:4", "E:5", "F:6"));
}

// A car template: its root points at its own wheel, at itself and at a scene object.
const std::string CAR_LEVEL =
    Level(R"([{"name": "Station", "children": [{"name": "Pit"}]}])",
          R"({"Car": {"components": [{"type": "TestProbe", "fields": {"note": "root"}},
                               {"type": "TestHolder", "fields": {"count": 4,
                                  "target": {"object": "Body/Wheel"},
                                  "targets": [{"object": "."}, {"object": "/Station/Pit"}, {"template": "Spare"}],
                                  "peer": {"object": "."}, "marked": {"object": "Body", "component": "TestProbe"}}}],
                "children": [{"name": "Body", "components": [{"type": "TestProbe", "fields": {"note": "body"}}],
                              "children": [{"name": "Wheel", "components": [{"type": "TestProbe", "fields": {"note": "wheel"}}]}]}]},
        "Spare": {}})");

TEST_F(LevelTest, TemplateCopiesPointInsideThemselvesAndOutsideAtTheScene) {
    // Loading already resolves the references of the template itself; the copies below must be
    // pointed anew at their own parts.
    const auto level = Load(CAR_LEVEL);
    const SceneObject& original = *level.Template("Car");
    EXPECT_TRUE(world.ClassState<ProbeJournal>().entries.empty()) << "templates never run hooks";

    SceneObject& first = world.Instantiate(original);
    SceneObject& second = world.Instantiate(original);
    const SceneObject& pit = Child(*level.Roots()[0], 0);
    // Paths without a leading slash start at the template's root, so they lead into the copy that
    // holds them. "/Station/Pit" starts at the scene, so both copies share the one Pit.
    for (SceneObject* copy : {&first, &second}) {
        const auto& holder = *copy->Get<Holder>();
        SceneObject& body = Child(*copy, 0);
        EXPECT_EQ(holder.target.Get(), &Child(body, 0));
        EXPECT_EQ(holder.targets[0].Get(), copy);
        EXPECT_EQ(holder.targets[1].Get(), &pit);
        EXPECT_EQ(holder.targets[2].Get(), level.Template("Spare"))
            << "a reference to a template stays on it";
        EXPECT_EQ(holder.peer.Get(), &holder);
        // Body was named together with TestProbe, so the reference must land on the Probe of this
        // copy's Body.
        EXPECT_EQ(holder.marked.Get(), static_cast<Marked*>(body.Get<Probe>()));
    }
    // Each copy is its own: changing one leaves the other and the template alone.
    first.Get<Holder>()->count = 99;
    EXPECT_EQ(second.Get<Holder>()->count, 4);
    EXPECT_EQ(original.Get<Holder>()->count, 4);
    // Destruction is given one frame to finish. The second copy must then still reach its own
    // wheel, which shows that it held nothing belonging to the first.
    world.Destroy(first);
    Frames(1);
    EXPECT_EQ(second.Get<Holder>()->target.Get(), &Child(Child(second, 0), 0));
    // Two copies give two runs of three hooks, parent before child. The root's entry reads "Car"
    // because the template sets no name and takes its key.
    EXPECT_THAT(world.ClassState<ProbeJournal>().entries,
                ElementsAre("Car:root", "Body:body", "Wheel:wheel", "Car:root", "Body:body", "Wheel:wheel"));
}

TEST_F(LevelTest, CopiesTakeOnlyRegisteredFields) {
    const auto level = Load(CAR_LEVEL);
    SceneObject& original = *level.Template("Car");
    original.Get<Holder>()->runtimeCounter = 5;
    // The level text gives no label, so finding this value in the copy shows that Instantiate
    // reads the template object as it is now, not the JSON it came from.
    original.Get<Holder>()->label = "set in code";
    const auto& copy = *world.Instantiate(original).Get<Holder>();
    EXPECT_EQ(copy.runtimeCounter, 0);
    EXPECT_EQ(copy.label, "set in code");
}

// Slot contains a copy of Wheel and is itself copied twice into the scene, so each reference has
// to resolve in the scope where it was written.
TEST_F(LevelTest, TemplatesInsideTemplatesAndTheSceneAreExpandedWithTheirOwnScope) {
    const auto level = Load(Level(
        R"([{"name": "Station", "children": [
               {"template": "Slot", "name": "Slot0", "position": [-6, 0, 0]},
               {"template": "Slot", "name": "Slot1", "active": false,
                "children": [{"name": "Sign"}],
                "components": [{"type": "TestHolder", "fields": {"target": {"object": "/Station/Slot1/Sign"}}}]}]}])",
        R"({"Wheel": {"components": [{"type": "TestHolder", "fields": {"peer": {"object": "."}}}]},
            "Slot": {"position": [0, 0, 8], "children": [
                {"name": "Lift", "children": [{"template": "Wheel", "name": "FrontLeft"}]}],
                "components": [{"type": "TestHolder", "fields": {"target": {"object": "Lift/FrontLeft"}}}]}})"));
    const SceneObject& station = *level.Roots()[0];
    ASSERT_EQ(station.Node().ChildCount(), 2u);
    const SceneObject& slot0 = Child(station, 0);
    const SceneObject& slot1 = Child(station, 1);
    EXPECT_EQ(slot0.Name(), "Slot0");
    EXPECT_EQ(slot0.Node().LocalPosition(), Vec3(-6, 0, 0));
    EXPECT_EQ(slot1.Node().LocalPosition(), Vec3(0, 0, 8)) << "the template's placement unless overridden";
    EXPECT_FALSE(slot1.IsActive());
    for (const SceneObject* slot : {&slot0, &slot1}) {
        const SceneObject& wheel = Child(Child(*slot, 0), 0);
        EXPECT_EQ(wheel.Name(), "FrontLeft");
        // The path uses FrontLeft, the name given where Wheel is copied, and must find the wheel
        // under this slot rather than the one in the other slot or in the template.
        EXPECT_EQ(slot->Get<Holder>()->target.Get(), &wheel);
        // The "." was written in Wheel, so it means the wheel's own root and not the Slot around
        // it.
        EXPECT_EQ(wheel.Get<Holder>()->peer.Get(), wheel.Get<Holder>());
    }
    // Components and children added to a copy come after the template's own.
    std::vector<Holder*> holders;
    // Slot1 has the template's Holder at index 0 and the one added by the scene entry at index 1.
    slot1.GetAll(holders);
    ASSERT_EQ(holders.size(), 2u);
    // Lift from the template is child 0, so the added Sign is child 1. The scene path must find it
    // although it exists only on this copy.
    EXPECT_EQ(holders[1]->target.Get(), &Child(slot1, 1));
    EXPECT_EQ(Child(slot1, 1).Name(), "Sign");

    // The template itself holds a copy of Wheel whose references are its own.
    const SceneObject& slotTemplate = *level.Template("Slot");
    const SceneObject& templateWheel = Child(Child(slotTemplate, 0), 0);
    EXPECT_EQ(slotTemplate.Get<Holder>()->target.Get(), &templateWheel);
    // A copy made at run time must remap the reference through the nested wheel too, instead of
    // keeping the one to templateWheel.
    const SceneObject& copy = world.Instantiate(slotTemplate);
    EXPECT_EQ(copy.Get<Holder>()->target.Get(), &Child(Child(copy, 0), 0));
}

TEST_F(LevelTest, CountsWhatTheLevelHolds) {
    const auto check = Check(CAR_LEVEL);
    EXPECT_TRUE(check.Ok());
    // Only Station and Pit count as objects. Body and Wheel sit inside a template, and Car and
    // Spare are counted as templates.
    EXPECT_EQ(check.objects, 2u);
    EXPECT_EQ(check.templates, 2u);
    EXPECT_EQ(check.assets, 0u);
}

}  // namespace
}  // namespace level_test
