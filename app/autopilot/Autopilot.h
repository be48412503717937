#pragma once

#include <optional>
#include <vector>

#include <glm/vec2.hpp>

#include "app/autopilot/Errand.h"
#include "app/autopilot/Footprint.h"
#include "app/autopilot/Route.h"
#include "app/autopilot/StationView.h"
#include "app/input/JoystickFinger.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace engine {
class Button;
}

namespace game {
class PlayerStackController;
}

namespace app {

// Plays the game for the headless runner the way a player would: it steers with a finger on the
// on-screen joystick, so the stick publishes its input and the player stands still while a camera
// preview mutes it (the clocks of its patience stop meanwhile). Whenever it is free it looks at the station,
// lets the errand chooser pick the next errand, walks there round the other areas on the way (stepping out
// first when it stands in the errand's area already, since areas react to a player stepping in) and stays
// until the errand is done. Every walk and every stay has a patience limit; an area that kept it waiting in
// vain is left alone for a while, and an errand whose area goes away is dropped. Upgrades it buys where it
// stands, tapping the screen as a player does: the button that opens the upgrade panel, the
// upgrade's button, and the panel's close button, so that the joystick shows again.
class Autopilot : public engine::Component {
public:
    static constexpr float SHUN_DURATION = 8.0f;
    static constexpr int TAP_POINTER_ID = 0;
    static constexpr int STICK_POINTER_ID = 1;

protected:
    void OnFirstFrame() override;
    // Steers along the way: towards the next waypoint, letting go of the stick at the last.
    void OnPhysicsStep() override;
    void OnDisabled() override;

private:
    struct Shunned {
        engine::Ref<engine::SceneObject> place;
        float until = 0;
    };

    engine::Routine PlayRoutine();
    // Walks round obstacles_, which hold until the next decision.
    engine::Routine CarryOutRoutine(Errand errand);
    // Sets arrived_ when it got there before its patience ran out and, walking to an area, while
    // the area was there. `obstacles` outlive the walk: they are obstacles_ or none.
    engine::Routine WalkRoutine(glm::vec2 spot, engine::Ref<engine::SceneObject> place,
                                const std::vector<Footprint>& obstacles, std::optional<Footprint> within);
    engine::Routine StayRoutine(Errand errand);
    // A tap that did not buy leaves the button alone for a while.
    engine::Routine UpgradeRoutine(engine::Ref<engine::SceneObject> button);
    // A press and a release a frame later in the middle of the button, through the pointer input;
    // nothing when it is gone.
    engine::Routine TapRoutine(engine::Ref<engine::Button> button);

    // Into obstacles_: the footprints of every area in the view but the errand's, widened by the
    // player's body and a margin.
    void FindObstaclesBesides(const engine::SceneObject* place);
    // The areas still shunned, dropping those whose time is up.
    const StationView::Skipped& Skipped();
    void Shun(const engine::Ref<engine::SceneObject>& place);
    void StopWalking();
    glm::vec2 PlayerSpot() const;
    float Speed() const;
    // The scene time less the time the stick was muted: what patience is measured in.
    float PlayTime() const;

    engine::Ref<game::PlayerStackController> player_;
    // What a decision reads and plans with, kept from one decision to the next with their room, so
    // that deciding allocates nothing once they have grown to the station's size.
    StationView view_;
    StationView::Skipped skipped_;
    std::vector<Footprint> obstacles_;
    Route route_;
    // The way the stick follows now; empty while standing.
    std::vector<glm::vec2> waypoints_;
    std::vector<Shunned> shunned_;
    std::optional<JoystickFinger> finger_;
    float mutedTime_ = 0;
    bool arrived_ = false;
};

}  // namespace app
