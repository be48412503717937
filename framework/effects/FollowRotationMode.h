#pragma once

namespace framework {

// How a follower takes on its target's rotation.
enum class FollowRotationMode {
    XYZ = 0,  // the whole rotation
    Y = 1,    // only the angle about the vertical axis
};

}  // namespace framework
