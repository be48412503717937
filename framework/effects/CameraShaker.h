#pragma once

#include <cstdint>

#include "engine/math/Quat.h"
#include "engine/math/Vec.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "framework/effects/ShakeMethod.h"
#include "framework/effects/ShakeReductionType.h"
#include "framework/random/Rng.h"

namespace framework {

// Shakes a node (normally the camera) by trauma: callers add trauma in [0, 1]; while it is above
// zero a routine turns the node's local rotation away from its resting rotation, once per physics
// step, by up to `maxShake` degrees per axis scaled by a power of the trauma, and the trauma decays
// by `magnitudeReduction` per second. The add operations keep the trauma in [0, 1].
class CameraShaker : public engine::Component {
public:
    // The object whose node's local rotation is shaken; nothing is shaken without one.
    engine::Ref<engine::SceneObject> targetCamera;
    engine::Vec3 maxShake{15, 15, 15};
    std::int32_t seed = 0;
    ShakeMethod shakeMethod = ShakeMethod::Noise;
    ShakeReductionType shakeReductionType = ShakeReductionType::Quadratic;
    // Trauma lost per second.
    float magnitudeReduction = 0.5f;
    // Advance of every noise coordinate per frame and per shake step.
    float noiseSpeed = 0.2f;
    bool isShaking = false;
    float trauma = 0;
    // `magnitudeReduction` as it was on creation: what the end of a ShakeFor hold restores.
    float initialMagnitudeReduction = 0;
    engine::Vec3 noiseOffset{0, 0, 0};
    // The generator of the Random method, made from `seed` on creation.
    Rng rng{0};
    float m_testShakeAmount = 0.2f;
    float m_testShakeDuration = 1;

    void AddShake(float magnitude);
    // Adds trauma without passing `max`.
    void AddClampShake(float magnitude, float max);
    // Raises the trauma to `magnitude` if it is lower.
    void AddLimitedShake(float magnitude);
    void SetShake(float magnitude);
    // Adds trauma that does not decay for `duration` seconds. The earliest end of overlapping holds
    // ends them all.
    void ShakeFor(float magnitude, float duration);
    void ShakeForTest();
    void Shake();

    // Turns the target about one axis by the shake of this moment, from its current rotation.
    void Shake_Tick(const engine::Vec3& axis);
    // A factor in [-1, 1] for one axis.
    float EvaluateDirection(ShakeMethod _shakeMethod, float noiseCoordinates);
    // The strength of the shake for the current trauma.
    float EvaluateShake(ShakeReductionType _shakeRelationType) const;
    engine::Routine ShakeRoutine();

protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnDisabled() override;

private:
    void RestoreRestingRotation() const;

    // The target's local rotation when the running shake started.
    engine::Quat restingRotation_ = engine::rotation::Identity();
};

}  // namespace framework
