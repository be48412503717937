/*
 * Checks how a joystick turns touches into an input vector, a handle position and messages on the
 * event bus. The fixture builds a stick on a scaled canvas and records the three input events as
 * text, in the order they arrive. Some tests call the pointer handlers directly, which act at
 * once; one goes through the pointer system, which delivers during a frame. The first frame
 * finishes the stick's setup, so most tests run one before they touch it. The parameterized suites
 * cover the drag arithmetic and the snapped read-outs.
 */
#include "ui/screen/Joystick.h"

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "engine/input/PointerInput.h"
#include "engine/ui/Image.h"
#include "framework/events/EventController.h"
#include "framework/parsing/NumberText.h"
#include "tests/engine/ui/UiFixture.h"
#include "ui/screen/FixedJoystick.h"
#include "ui/screen/FloatingJoystick.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// In screen pixels, while handle positions are in canvas units: at scale factor 2 the rim's 200
// pixels are 100 units.
constexpr float RIM = 200;

// The stick sits at the centre of a 1000 x 2000 pixel display under a canvas of scale factor 2: its
// background is 200 canvas units wide, so the rim is 200 pixels from the centre (500, 1000).
class JoystickTest : public testing_support::UiFixture {
protected:
    const engine::Vec2 centre{500, 1000};

    // Holds all three kinds of event in one list, so a test checks their order and their number
    // together.
    std::vector<std::string> bus;
    std::function<void(const std::any&)> onStarted = [this](const std::any&) { bus.push_back("started"); };
    std::function<void(const std::any&)> onStopped = [this](const std::any&) { bus.push_back("stopped"); };
    std::function<void(const std::any&)> onCommencing = [this](const std::any& payload) {
        // The cast throws if the event carries anything but a Vec2, so a wrong payload type fails
        // the test.
        const auto input = std::any_cast<engine::Vec2>(payload);
        bus.push_back("commencing " + framework::NumberText::Format(input.x) + " " +
                      framework::NumberText::Format(input.y));
    };

    engine::Canvas* canvas = nullptr;
    Joystick* joystick = nullptr;
    engine::UiRect* background = nullptr;
    engine::UiRect* handle = nullptr;

    void SetUp() override {
        using framework::ObservedEventType;
        // The listeners are added before the stick exists, so nothing it publishes can be missed.
        framework::EventController::AddListener(ObservedEventType::InputStarted,
                                                framework::GameEventHandler::Of(onStarted));
        framework::EventController::AddListener(ObservedEventType::InputStopped,
                                                framework::GameEventHandler::Of(onStopped));
        framework::EventController::AddListener(ObservedEventType::InputCommencing,
                                                framework::GameEventHandler::Of(onCommencing));
        canvas = &MakeCanvas();
        canvas->SetScaleFactor(2);
        engine::UiRect& stick = MakeBox("Joystick", canvas->Node(), {0, 0}, {300, 300});
        joystick = &stick.Object().Add<FixedJoystick>();
        // Off-centre pivots and anchors that the first frame puts right.
        background = &MakeRect("Background", stick.Node(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0},
                               {200, 200});
        background->Object().Add<engine::Image>();
        handle = &MakeRect("Handle", background->Node(), {0, 0}, {1, 0}, {0, 1}, {7, 7}, {50, 50});
        // Both parts are assigned before any frame runs, because the first frame already
        // rearranges them.
        joystick->background = background;
        joystick->handle = handle;
    }

    // Applies the settings and then runs the first frame, so the stick starts with them in place
    // and its handle centred.
    void Configure(const std::function<void(Joystick&)>& configure) {
        configure(*joystick);
        Frames(1);
    }

    // Builds a touch from a pixel offset: (100, 0) becomes the screen position (600, 1000).
    engine::PointerEventData At(const engine::Vec2& offset) const {
        engine::PointerEventData event;
        event.position = centre + offset;
        return event;
    }

    // Leaves room for rounding, since diagonal drags are normalized and do not come out exact.
    static void ExpectNear(const engine::Vec2& actual, const engine::Vec2& expected) {
        EXPECT_NEAR(actual.x, expected.x, 1e-4f);
        EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    }
};

TEST_F(JoystickTest, FirstFrameCentresTheHandle) {
    Frames(1);

    EXPECT_EQ(background->Pivot(), engine::Vec2(0.5f, 0.5f));
    EXPECT_EQ(handle->AnchorMin(), engine::Vec2(0.5f, 0.5f));
    EXPECT_EQ(handle->AnchorMax(), engine::Vec2(0.5f, 0.5f));
    EXPECT_EQ(handle->Pivot(), engine::Vec2(0.5f, 0.5f));
    EXPECT_EQ(handle->AnchoredPosition(), engine::Vec2(0, 0));
    // The fixture never sets this field, so the stick must have found the canvas among its
    // parents.
    EXPECT_EQ(joystick->canvas, canvas);
    EXPECT_THAT(log.Errors(), IsEmpty());
}

// The floating stick: the ring comes to the finger anywhere on the stick's rectangle, the drag is
// measured from there, and the ring goes home at touch-up.
TEST_F(JoystickTest, AFloatingStickMovesItsRingToTheFingerAndBackHome) {
    // The floating stick goes on the same object as the fixed one and uses the same ring and
    // handle. The fixed one is disabled so that only one of them works with these parts.
    auto& floating = background->Node().Parent()->Object().Add<FloatingJoystick>();
    joystick->SetEnabled(false);
    floating.background = background;
    floating.handle = handle;
    Frames(1);
    // The finger lands at pixel (620, 910), away from the ring's home.
    const engine::Vec2 landing = centre + engine::Vec2(120, -90);

    floating.OnPointerDown(At({120, -90}));
    ExpectNear(background->ScreenPosition(), landing);
    // The ring is now centred under the finger, so touching down alone gives no input.
    ExpectNear(floating.input, {0, 0});
    // The finger is 220 pixels right of the ring's home but only 100 from its new centre. That is
    // half the rim, hence input 0.5 and a handle 50 units out.
    floating.OnDrag(At({120 + RIM / 2, -90}));
    ExpectNear(floating.input, {0.5f, 0});
    ExpectNear(handle->AnchoredPosition(), {50, 0});

    floating.OnPointerUp(At({120 + RIM / 2, -90}));
    ExpectNear(background->ScreenPosition(), centre);
    ExpectNear(handle->AnchoredPosition(), {0, 0});
    // The drag leaves no entry because no physics step ran between touch-down and touch-up.
    EXPECT_THAT(bus, ElementsAre("started", "stopped"));
}

// One drag and its expected result, with settings that are applied before the stick's first frame.
struct DragCase {
    const char* name;
    std::function<void(Joystick&)> configure;
    engine::Vec2 offset;  // pixels from the centre
    engine::Vec2 input;
    engine::Vec2 handle;  // canvas units
};

class JoystickDragTest : public JoystickTest, public testing::WithParamInterface<DragCase> {};

// The drag is sent without a touch-down before it: input and handle follow from the offset alone.
// The offset is divided by the rim, and a result longer than 1 is cut back to length 1 with its
// direction kept.
TEST_P(JoystickDragTest, TurnsTheDragIntoInputAndHandlePlace) {
    Configure(GetParam().configure);

    joystick->OnDrag(At(GetParam().offset));

    ExpectNear(joystick->input, GetParam().input);
    ExpectNear(handle->AnchoredPosition(), GetParam().handle);
}

const auto DEFAULTS = [](Joystick&) {};
const float HALF_SQRT2 = 0.70710678f;

// Worked through: HalfWay drags (-100, 50) pixels, which over 200 is (-0.5, 0.25), and the handle
// moves 100 units times that, (-50, 25). TwiceTheRimDiagonally gives (2, 2), shortened to 0.707 on
// each axis. InsideTheDeadZone drags 40 pixels, exactly 0.2, so the boundary still belongs to the
// dead zone; just outside, 0.25 passes unchanged instead of being rescaled from zero. A handle
// range of 0.5 halves the handle's travel to 50 units but leaves the input at 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, JoystickDragTest,
    testing::Values(
        DragCase{"Rim", DEFAULTS, {RIM, 0}, {1, 0}, {100, 0}},
        DragCase{"HalfWay", DEFAULTS, {-RIM / 2, RIM / 4}, {-0.5f, 0.25f}, {-50, 25}},
        DragCase{"TwiceTheRim", DEFAULTS, {0, -2 * RIM}, {0, -1}, {0, -100}},
        DragCase{"TwiceTheRimDiagonally",
                 DEFAULTS,
                 {2 * RIM, 2 * RIM},
                 {HALF_SQRT2, HALF_SQRT2},
                 {100 * HALF_SQRT2, 100 * HALF_SQRT2}},
        DragCase{"InsideTheDeadZone", [](Joystick& j) { j.deadZone = 0.2f; }, {RIM / 5, 0}, {0, 0}, {0, 0}},
        DragCase{"JustOutsideTheDeadZoneIsRaw",
                 [](Joystick& j) { j.deadZone = 0.2f; },
                 {0, RIM / 4},
                 {0, 0.25f},
                 {0, 25}},
        DragCase{"NegativeDeadZoneCountsAsPositive",
                 [](Joystick& j) { j.deadZone = -0.2f; },
                 {RIM / 10, 0},
                 {0, 0},
                 {0, 0}},
        DragCase{"HorizontalDropsStraightUp",
                 [](Joystick& j) { j.axisOptions = AxisOptions::Horizontal; },
                 {0, RIM / 2},
                 {0, 0},
                 {0, 0}},
        DragCase{"HorizontalKeepsX",
                 [](Joystick& j) { j.axisOptions = AxisOptions::Horizontal; },
                 {RIM / 2, RIM / 2},
                 {0.5f, 0},
                 {50, 0}},
        DragCase{"VerticalKeepsY",
                 [](Joystick& j) { j.axisOptions = AxisOptions::Vertical; },
                 {RIM / 2, RIM / 2},
                 {0, 0.5f},
                 {0, 50}},
        DragCase{"HalfHandleRange", [](Joystick& j) { j.handleRange = 0.5f; }, {2 * RIM, 0}, {1, 0}, {50, 0}},
        DragCase{"NegativeHandleRangeCountsAsPositive",
                 [](Joystick& j) { j.handleRange = -0.5f; },
                 {2 * RIM, 0},
                 {1, 0},
                 {50, 0}}),
    [](const testing::TestParamInfo<DragCase>& info) { return info.param.name; });

TEST_F(JoystickTest, ATouchThroughThePointerPublishesEveryPhysicsStepUntilReleased) {
    Frames(1);
    auto& pointer = world.System<engine::PointerInput>();

    pointer.Press(0, centre + engine::Vec2(RIM / 2, 0));
    // Frames as long as a physics step run one step each, so the entries on the bus can be
    // counted. The press arrives after the first frame's step, which leaves two steps at 0.5 here
    // and a third in the frame that delivers the move.
    Frames(3, engine::World::PHYSICS_STEP);
    pointer.Move(0, centre + engine::Vec2(0, -2 * RIM));
    Frames(2, engine::World::PHYSICS_STEP);
    // This frame's step still publishes the old direction before the release is delivered; the two
    // frames after it publish nothing.
    pointer.Release(0, centre);
    Frames(3, engine::World::PHYSICS_STEP);

    // Pointer events are delivered in the input phase, after the frame's physics step: each change
    // shows from the next frame's step on.
    EXPECT_THAT(bus, ElementsAre("started", "commencing 0.5 0", "commencing 0.5 0", "commencing 0.5 0",
                                 "commencing 0 -1", "commencing 0 -1", "stopped"));
    EXPECT_EQ(joystick->input, engine::Vec2(0, 0));
    EXPECT_EQ(handle->AnchoredPosition(), engine::Vec2(0, 0));
}

TEST_F(JoystickTest, MutingStopsPublishingAtOnceAndUnmutingResumesWithoutANewStart) {
    Frames(1);
    // A direct call takes effect at once, so the very next frame's step already publishes, unlike
    // a touch through the pointer system.
    joystick->OnPointerDown(At({RIM, 0}));
    Frames(1, engine::World::PHYSICS_STEP);

    // Muting adds no "stopped" entry and does not forget the touch: the same direction is
    // published again once the stick is unmuted.
    joystick->ToggleInput(false);
    Frames(2, engine::World::PHYSICS_STEP);
    joystick->ToggleInput(true);
    Frames(1, engine::World::PHYSICS_STEP);
    joystick->ToggleInput(false);
    // Letting go while muted still publishes the stop, so listeners are not left with a movement
    // that never ends.
    joystick->OnPointerUp(At({RIM, 0}));
    Frames(1, engine::World::PHYSICS_STEP);

    EXPECT_THAT(bus, ElementsAre("started", "commencing 1 0", "commencing 1 0", "stopped"));
}

TEST_F(JoystickTest, AReleasedOrDeadZoneStickPublishesNothing) {
    Configure([](Joystick& j) { j.deadZone = 0.2f; });

    // Twenty pixels are 0.1 of the rim, inside the dead zone of 0.2. The touch is announced, but a
    // zero input is not published as a direction.
    joystick->OnPointerDown(At({RIM / 10, 0}));
    Frames(3, engine::World::PHYSICS_STEP);

    EXPECT_THAT(bus, ElementsAre("started"));
}

// A raw input and the direction read from it under the given axis option.
struct SnapCase {
    const char* name;
    AxisOptions axisOptions;
    engine::Vec2 input;
    engine::Vec2 direction;  // (Horizontal, Vertical) with both snaps on
};

class JoystickSnapTest : public JoystickTest, public testing::WithParamInterface<SnapCase> {};

// Writes the fields directly and runs no frame, which shows that snapping happens when the value
// is read and leaves the stored input alone.
TEST_P(JoystickSnapTest, SnapsTheReadOuts) {
    joystick->snapX = true;
    joystick->snapY = true;
    joystick->axisOptions = GetParam().axisOptions;
    joystick->input = GetParam().input;

    EXPECT_EQ(joystick->Direction(), GetParam().direction);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, JoystickSnapTest,
    testing::Values(SnapCase{"NearlyUp", AxisOptions::Both, {0.3f, 0.9f}, {0, 1}},
                    SnapCase{"NearlyRight", AxisOptions::Both, {0.9f, 0.3f}, {1, 0}},
                    SnapCase{"Diagonal", AxisOptions::Both, {-0.5f, -0.5f}, {-1, -1}},
                    SnapCase{"NearlyDown", AxisOptions::Both, {-0.2f, -0.9f}, {0, -1}},
                    SnapCase{"Zero", AxisOptions::Both, {0, 0}, {0, 0}},
                    SnapCase{"SingleAxisSnapsBySign", AxisOptions::Horizontal, {0.1f, -0.9f}, {1, -1}}),
    [](const testing::TestParamInfo<SnapCase>& info) { return info.param.name; });

TEST_F(JoystickTest, ADraggedStickSnapsAsItsPropertiesSay) {
    Configure([](Joystick& j) {
        j.SetSnapX(true);
        j.SetSnapY(true);
    });

    // The input (0.9, 0.3) is shorter than 1, so it is not cut back, and it snaps to the right.
    joystick->OnPointerDown(At({0.9f * RIM, 0.3f * RIM}));
    EXPECT_TRUE(joystick->SnapX() && joystick->SnapY());
    EXPECT_EQ(joystick->Direction(), engine::Vec2(1, 0));

    joystick->SetAxisOptions(AxisOptions::Vertical);
    // The same drag is sent again because the unused axis is dropped when a drag is taken in, not
    // when the direction is read. The input becomes (0, 0.3), and on a single axis 0.3 snaps to 1.
    joystick->OnDrag(At({0.9f * RIM, 0.3f * RIM}));
    EXPECT_EQ(joystick->AxisOptions(), AxisOptions::Vertical);
    EXPECT_EQ(joystick->Direction(), engine::Vec2(0, 1));
}

// The values are compared exactly, since without snapping they are handed through unchanged.
TEST_F(JoystickTest, ReadOutsAreRawWithoutSnapping) {
    joystick->input = {0.3f, 0.9f};

    EXPECT_EQ(joystick->Horizontal(), 0.3f);
    EXPECT_EQ(joystick->Vertical(), 0.9f);
}

// The setters drop the sign as they store. The drag cases assign negative values to the fields
// themselves and expect the same outcome.
TEST_F(JoystickTest, RangeAndDeadZoneStoreAbsoluteValues) {
    joystick->SetHandleRange(-2);
    joystick->SetDeadZone(-0.3f);

    EXPECT_EQ(joystick->HandleRange(), 2);
    EXPECT_EQ(joystick->DeadZone(), 0.3f);
}

TEST_F(JoystickTest, OutsideACanvasTheFirstFrameReportsIt) {
    // Created without a parent, so there is no canvas above it. The fixture's own stick runs in
    // the same frame and reports nothing, which leaves exactly one message.
    engine::SceneObject& loose = Object("Loose stick");
    loose.Add<engine::UiRect>();
    loose.Add<Joystick>();

    Frames(1);

    EXPECT_THAT(log.Errors(), ElementsAre("The Joystick is not placed inside a canvas"));
}

}  // namespace
}  // namespace game
