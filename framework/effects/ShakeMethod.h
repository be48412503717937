#pragma once

namespace framework {

// Where a shaker takes the sign and size of each axis' turn from.
enum class ShakeMethod {
    Noise = 0,   // smooth gradient noise along the noise coordinates
    Random = 1,  // the shaker's own seeded generator, one draw per axis and tick
};

}  // namespace framework
