/*
 * Checks the per-world list that components join when enabled and leave when disabled, deactivated
 * or destroyed. The list is kept as class state of the world, so the component's hooks and the
 * test's reader reach the same one without passing it around. Names are read back in list order
 * after the changes.
 */
#include "engine/scene/EnabledComponents.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/TestWorld.h"

namespace {

using testing::ElementsAre;

// Joins the world's list of its kind while enabled, as cameras and canvases do.
class Listed : public engine::Component {
public:
    explicit Listed(std::string name) : name(std::move(name)) {}
    std::string name;

protected:
    void OnEnabled() override { World().ClassState<engine::EnabledComponents<Listed>>().Add(*this, slot_); }
    void OnDisabled() override { World().ClassState<engine::EnabledComponents<Listed>>().Remove(slot_); }

private:
    // Filled in by Add and handed back to Remove, so it has to stay with the component between the
    // two hooks.
    engine::EnabledComponents<Listed>::Slot slot_;
};

class EnabledComponentsTest : public testing_support::TestWorld {
protected:
    std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (const Listed* listed : world.ClassState<engine::EnabledComponents<Listed>>().All()) {
            names.push_back(listed->name);
        }
        return names;
    }
};

TEST_F(EnabledComponentsTest, ListedInEnableOrderARemovalKeepsTheOthersInPlaceAndAReturnGoesLast) {
    Listed& a = Object("A").Add<Listed>("a");
    Listed& b = Object("B").Add<Listed>("b");
    engine::SceneObject& objectC = Object("C");
    objectC.Add<Listed>("c");
    Object("D").Add<Listed>("d");
    EXPECT_THAT(Names(), ElementsAre("a", "b", "c", "d"));

    b.SetEnabled(false);
    EXPECT_THAT(Names(), ElementsAre("a", "c", "d"));
    b.SetEnabled(true);
    EXPECT_THAT(Names(), ElementsAre("a", "c", "d", "b"));

    // Several removals before a read, one of them by deactivation and one by destruction.
    a.Object().SetActive(false);
    world.Destroy(objectC);
    // Destroy takes effect at the end of a tick, so c leaves the list here and not on the line
    // above.
    Frames(1);
    EXPECT_THAT(Names(), ElementsAre("d", "b"));
    a.Object().SetActive(true);
    a.SetEnabled(false);
    a.SetEnabled(true);  // already listed once: not twice
    EXPECT_THAT(Names(), ElementsAre("d", "b", "a"));
}

}  // namespace
