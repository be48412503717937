/*
 * Feeds presses, moves and releases into the pointer input system and checks which scene object
 * hears of them, in what order and with what data. The input calls are queued and Frames(1)
 * delivers them, so expectations come after a frame. Recorders on the elements write to one shared
 * journal, which shows the order of events across objects. The table tests run their cases in one
 * world, under a holder per case that is switched off at the end so that old elements don't take
 * the next presses. The button tests count clicks instead.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/input/PointerInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerClickHandler.h"
#include "engine/ui/PointerDownHandler.h"
#include "engine/ui/PointerDragHandler.h"
#include "engine/ui/PointerUpHandler.h"
#include "engine/ui/UiGroup.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using engine::PointerEventData;
using engine::SceneObject;
using engine::Vec2;
using testing::ElementsAre;
using testing::IsEmpty;

// Writes "<object>:<event>" for every pointer event its object receives.
class PointerRecorder : public engine::Component,
                        public engine::PointerDownHandler,
                        public engine::PointerDragHandler,
                        public engine::PointerUpHandler,
                        public engine::PointerClickHandler {
public:
    explicit PointerRecorder(std::vector<std::string>* journal) : journal_(journal) {}

    // Copies of the events this object got, in the order of its own journal entries; the journal
    // itself has no positions, deltas or cameras.
    std::vector<PointerEventData> events;
    std::function<void()> onDown;

    void OnPointerDown(const PointerEventData& event) override {
        Record("down", event);
        // Calling an empty std::function throws, hence the check. The down is recorded first, so
        // it stays in the journal even when the hook deactivates this object.
        if (onDown) {
            onDown();
        }
    }
    void OnDrag(const PointerEventData& event) override { Record("drag", event); }
    void OnPointerUp(const PointerEventData& event) override { Record("up", event); }
    void OnPointerClick(const PointerEventData& event) override { Record("click", event); }

private:
    void Record(const char* what, const PointerEventData& event) {
        journal_->push_back(Object().Name() + ":" + what);
        events.push_back(event);
    }

    std::vector<std::string>* journal_;
};

class PointerInputTest : public testing_support::UiFixture {
protected:
    // Back fills the 1000 x 2000 canvas; Panel covers x 300..700, y 800..1200; Child, inside Panel,
    // covers x 450..550, y 950..1050; Later, a later sibling of Panel, covers x 650..850, y 900..1100.
    struct Scene {
        engine::Canvas* canvas;
        SceneObject* back;
        SceneObject* panel;
        SceneObject* child;
        SceneObject* later;
    };

    std::vector<std::string> journal;
    engine::PointerInput& input = world.System<engine::PointerInput>();

    // The Image is what the pointer hits; with receives false the element can still be hit but
    // leaves the press to a handler above it. The position is an offset from the parent's centre:
    // {250, 0} with size {200, 200} spans x 500 + 250 - 100 = 650 to 850.
    SceneObject& Element(const std::string& name, engine::SceneNode& parent, const Vec2& position,
                         const Vec2& size, bool receives = true) {
        auto& rect = MakeBox(name, parent, position, size);
        rect.Object().Add<engine::Image>();
        if (receives) {
            rect.Object().Add<PointerRecorder>(&journal);
        }
        return rect.Object();
    }

    // The order of creation matters, since later siblings lie over earlier ones: Back must come
    // first, and Later must follow Panel to win where they overlap, x 650..700. The returned
    // pointers don't own the objects.
    Scene Build(const std::string& canvasName = "Canvas") {
        Scene scene{};
        scene.canvas = &MakeCanvas(canvasName);
        engine::SceneNode& root = scene.canvas->Node();
        scene.back = &MakeRect("Back", root, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}).Object();
        scene.back->Add<engine::Image>();
        scene.back->Add<PointerRecorder>(&journal);
        scene.panel = &Element("Panel", root, {0, 0}, {400, 400});
        scene.child = &Element("Child", scene.panel->Node(), {0, 0}, {100, 100});
        scene.later = &Element("Later", root, {250, 0}, {200, 200});
        return scene;
    }

    void Tap(const Vec2& down, const Vec2& up, int pointerId = 0) {
        input.Press(pointerId, down);
        input.Release(pointerId, up);
        Frames(1);
    }
};

// The press goes to the topmost image under the point. If that object has no enabled handler, the
// search climbs to its parents and does not go on to what lies behind it.
TEST_F(PointerInputTest, PressGoesToTheTopmostElementThatTakesIt) {
    struct Case {
        const char* name;
        Vec2 point;
        std::function<void(Scene&)> change;
        const char* receiver;  // "" for nobody
    };
    const auto noChange = [](Scene&) {};
    // {680, 1000} lies in both Panel and Later, so sibling order decides that case. {-5, 1000} is
    // left of the canvas, where even Back doesn't reach.
    const Case cases[] = {
        {"deeper child", {500, 1000}, noChange, "Child"},
        {"parent around the child", {350, 1000}, noChange, "Panel"},
        {"background", {100, 100}, noChange, "Back"},
        {"later sibling over the panel", {680, 1000}, noChange, "Later"},
        {"off every element", {-5, 1000}, noChange, ""},
        {"inactive child", {500, 1000}, [](Scene& s) { s.child->SetActive(false); }, "Panel"},
        {"child not a raycast target",
         {500, 1000},
         [](Scene& s) { s.child->Get<engine::Image>()->SetRaycastTarget(false); },
         "Panel"},
        {"child image disabled",
         {500, 1000},
         [](Scene& s) { s.child->Get<engine::Image>()->SetEnabled(false); },
         "Panel"},
        {"child without an enabled handler passes it up",
         {500, 1000},
         [](Scene& s) { s.child->Get<PointerRecorder>()->SetEnabled(false); },
         "Panel"},
        {"group letting the pointer through",
         {500, 1000},
         [](Scene& s) { s.panel->Add<engine::UiGroup>().SetBlocksPointer(false); },
         "Back"},
        {"group that blocks", {500, 1000}, [](Scene& s) { s.panel->Add<engine::UiGroup>(); }, "Child"},
        {"panel scaled to nothing",
         {500, 1000},
         [](Scene& s) {
             s.panel->Node().SetLocalScale({0, 0, 0});
         },
         "Back"},
        {"cover without a handler on a later canvas",
         {500, 1000},
         [this](Scene& s) {
             // The sheet has an image but no recorder. It still takes the hit, so the press ends
             // there and Child beneath hears nothing.
             auto& cover = MakeCanvas("Cover");
             cover.SetSortingOrder(1);
             MakeRect("Sheet", cover.Node(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0})
                 .Object()
                 .Add<engine::Image>();
             // The parent here is the case's holder. Outside it, Cover would stay active after the
             // case and, sorted at 1, swallow the next case's press.
             cover.Node().SetParent(s.canvas->Node().Parent(), false);
         },
         ""},
        {"canvas sorted below",
         {500, 1000},
         [this](Scene& s) {
             auto& under = MakeCanvas("Under");
             under.SetSortingOrder(-1);
             Element("Underneath", under.Node(), {0, 0}, {1000, 2000});
             under.Node().SetParent(s.canvas->Node().Parent(), false);
         },
         "Child"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& holder = Object(std::string("Case ") + c.name);
        Scene scene = Build();
        scene.canvas->Node().SetParent(&holder.Node(), false);
        c.change(scene);
        journal.clear();
        Tap(c.point, c.point);
        if (std::string(c.receiver).empty()) {
            EXPECT_THAT(journal, IsEmpty());
        } else {
            const std::string name = c.receiver;
            EXPECT_THAT(journal, ElementsAre(name + ":down", name + ":up", name + ":click"));
        }
        holder.SetActive(false);
    }
}

// The press fixes the receiver: Child goes on getting the drags over the background and off the
// screen, and then the up. No click follows, because the release lands on Back.
TEST_F(PointerInputTest, DragsAndTheUpFollowThePressedElementWherever) {
    Scene scene = Build();
    input.Press(3, {500, 1000});
    input.Move(3, {520, 990});
    Frames(1);
    input.Move(3, {520, 990});   // no movement, no drag
    input.Move(3, {100, 100});   // over the background
    input.Move(3, {-50, 3000});  // off the screen
    // Jumps here from {-50, 3000} without a Move. The journal has no fourth drag, so a release
    // doesn't report its own movement as one.
    input.Release(3, {100, 100});
    Frames(1);
    EXPECT_THAT(journal, ElementsAre("Child:down", "Child:drag", "Child:drag", "Child:drag", "Child:up"));

    const auto& events = scene.child->Get<PointerRecorder>()->events;
    ASSERT_EQ(events.size(), 5u);
    EXPECT_EQ(events[1].position, Vec2(520, 990));
    // The difference from the previous point: 520 - 500 and 990 - 1000.
    EXPECT_EQ(events[1].delta, Vec2(20, -10));
    EXPECT_EQ(events[3].position, Vec2(-50, 3000));
    EXPECT_EQ(events[4].position, Vec2(100, 100));
    for (const PointerEventData& event : events) {
        EXPECT_EQ(event.pointerId, 3);
        EXPECT_EQ(event.pressPosition, Vec2(500, 1000));
        EXPECT_EQ(event.pressedObject, scene.child);
        EXPECT_EQ(event.camera, nullptr);
    }
    EXPECT_EQ(input.LastPosition(), Vec2(100, 100));
    EXPECT_FALSE(input.IsPressed(3));
}

// Two presses are held at once and the pointers then swap places. Pointer 1 drags Back while over
// Child, pointer 0 drags Child while over Back, and the entries follow the order of the calls, not
// of the ids.
TEST_F(PointerInputTest, PointersAreTrackedByTheirIds) {
    Build();
    input.Press(0, {500, 1000});
    input.Press(1, {100, 100});
    Frames(1);
    EXPECT_TRUE(input.IsPressed(0));
    EXPECT_EQ(input.Receiver(1)->Name(), "Back");
    journal.clear();
    input.Move(1, {500, 1000});
    input.Move(0, {110, 110});
    // Pointer 0 is back on Child, so having left it on the way doesn't cost the click. Pointer 1
    // ends at the same point but was pressed on Back, which gets the up without a click.
    input.Release(0, {500, 1000});
    input.Release(1, {500, 1000});
    Frames(1);
    EXPECT_THAT(journal, ElementsAre("Back:drag", "Child:drag", "Child:up", "Child:click", "Back:up"));
}

// Child holds the press and goes inactive through its parent. The frame run with Panel off loses
// the press for good: activating Panel again brings back neither drags nor the up.
TEST_F(PointerInputTest, AReceiverThatGoesInactiveLosesThePressQuietly) {
    Scene scene = Build();
    input.Press(0, {500, 1000});
    Frames(1);
    scene.panel->SetActive(false);
    input.Move(0, {510, 1000});
    Frames(1);
    scene.panel->SetActive(true);
    input.Move(0, {520, 1000});
    input.Release(0, {500, 1000});
    Frames(1);
    EXPECT_THAT(journal, ElementsAre("Child:down"));
    EXPECT_FALSE(input.IsPressed(0));
}

TEST_F(PointerInputTest, ReceiversMayChangeTheSceneAndQueueInput) {
    Scene scene = Build();
    auto& recorder = *scene.child->Get<PointerRecorder>();
    // Runs in the middle of delivering the down, with pointer 0's move and release already queued
    // for the same frame. As Child is inactive by then, they leave no entry.
    recorder.onDown = [&] {
        input.Press(1, {100, 100});  // waits for the next tick
        scene.child->SetActive(false);
    };
    input.Press(0, {500, 1000});
    input.Move(0, {510, 1000});
    input.Release(0, {500, 1000});
    Frames(1);
    EXPECT_THAT(journal, ElementsAre("Child:down"));
    Frames(1);
    EXPECT_THAT(journal, ElementsAre("Child:down", "Back:down"));

    journal.clear();
    // {350, 1000} lies on Panel beside Child. Panel is destroyed while it holds the press, so the
    // later move and release must reach nobody.
    input.Press(2, {350, 1000});
    Frames(1);
    world.Destroy(*scene.panel);
    Frames(1);
    input.Move(2, {360, 1000});
    input.Release(2, {350, 1000});
    Frames(1);
    EXPECT_THAT(journal, ElementsAre("Panel:down"));
}

TEST_F(PointerInputTest, EventsCarryTheCameraOfACameraSpaceCanvas) {
    auto& camera = Object("Camera").Add<engine::Camera>();
    Scene scene = Build();
    scene.canvas->SetRenderMode(engine::CanvasRenderMode::CameraSpace);
    scene.canvas->SetWorldCamera(&camera);
    Tap({500, 1000}, {500, 1000});
    EXPECT_THAT(journal, ElementsAre("Child:down", "Child:up", "Child:click"));
    EXPECT_EQ(scene.child->Get<PointerRecorder>()->events.front().camera, &camera);
}

class ButtonClicks : public PointerInputTest {};

// Both ends of the press must be on the button, whatever the path between them. The button must
// also be interactable, and so must an enabled group on its object.
TEST_F(ButtonClicks, ClickOnlyOnUpOverTheButtonAfterADownOnIt) {
    struct Case {
        const char* name;
        std::vector<Vec2> path;  // press at the first point, move through the rest, release at the last
        std::function<void(engine::Button&)> change;
        int clicks;
    };
    // The centre of the canvas is inside both Button, x 400..600, and Label, x 425..575; the other
    // point hits the background.
    const Vec2 on(500, 1000);
    const Vec2 off(100, 100);
    const auto noChange = [](engine::Button&) {};
    const Case cases[] = {
        {"down on, up on", {on, on}, noChange, 1},
        {"down on, up off", {on, off}, noChange, 0},
        {"down off, up on", {off, on}, noChange, 0},
        {"down on, out and back, up on", {on, off, on}, noChange, 1},
        {"not interactable", {on, on}, [](engine::Button& b) { b.SetInteractable(false); }, 0},
        {"group not interactable",
         {on, on},
         [](engine::Button& b) { b.Object().Add<engine::UiGroup>().SetInteractable(false); },
         0},
        {"disabled group does not count",
         {on, on},
         [](engine::Button& b) {
             auto& group = b.Object().Add<engine::UiGroup>();
             group.SetInteractable(false);
             group.SetEnabled(false);
         },
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& holder = Object(std::string("Case ") + c.name);
        auto& canvas = MakeCanvas();
        canvas.Node().SetParent(&holder.Node(), false);
        MakeRect("Back", canvas.Node(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0})
            .Object()
            .Add<engine::Image>();
        SceneObject& buttonObject = Element("Button", canvas.Node(), {0, 0}, {200, 100}, false);
        auto& button = buttonObject.Add<engine::Button>();
        // The label is what the pointer hits; the press reaches the button above it.
        Element("Label", buttonObject.Node(), {0, 0}, {150, 50}, false);
        int clicks = 0;
        auto count = [&clicks] { ++clicks; };
        button.OnClick().Subscribe(engine::Callback<>::Of(count));
        c.change(button);

        input.Press(0, c.path.front());
        // Plays the points between the first and the last: {on, off, on} gives one move, to off,
        // and {on, on} gives none.
        for (std::size_t i = 1; i + 1 < c.path.size(); ++i) {
            input.Move(0, c.path[i]);
        }
        input.Release(0, c.path.back());
        Frames(1);
        EXPECT_EQ(clicks, c.clicks);
        // The button stays in the world with a callback that refers to this iteration's clicks, so
        // no later press may reach it.
        holder.SetActive(false);
    }
}

}  // namespace
