#include "framework/effects/CameraShaker.h"

#include <algorithm>

#include "engine/math/Random.h"
#include "engine/scene/SceneNode.h"
#include "engine/scene/World.h"
#include "framework/core/RoutineHost.h"
#include "framework/core/Yield_Utilities.h"

namespace framework {

namespace {

const engine::Vec3 RIGHT(1, 0, 0);
const engine::Vec3 UP(0, 1, 0);
const engine::Vec3 FORWARD(0, 0, 1);
// Where the noise of each axis starts, far enough apart that the axes do not move alike.
const engine::Vec3 NOISE_START(0, 20, 40);

}  // namespace

void CameraShaker::OnCreate() {
    rng = Rng(seed);
    initialMagnitudeReduction = magnitudeReduction;
}

void CameraShaker::AddShake(float magnitude) {
    const bool wasShaking = isShaking;
    trauma = std::clamp(trauma + magnitude, 0.0f, 1.0f);
    if (!wasShaking) {
        StartRoutine(ShakeRoutine());
    }
}

void CameraShaker::AddClampShake(float magnitude, float max) {
    if (trauma >= max) {
        return;
    }
    AddShake(std::min(magnitude, max - trauma));
}

void CameraShaker::AddLimitedShake(float magnitude) {
    if (trauma >= magnitude) {
        return;
    }
    AddShake(magnitude - trauma);
}

void CameraShaker::SetShake(float magnitude) {
    trauma = 0;
    AddShake(std::clamp(magnitude, 0.0f, 1.0f));
}

void CameraShaker::ShakeFor(float magnitude, float duration) {
    const float reduction = initialMagnitudeReduction;
    magnitudeReduction = 0;
    AddShake(magnitude);
    RoutineHost::Execute(duration, [shaker = engine::Ref<CameraShaker>(this), reduction] {
        if (shaker) {
            shaker->magnitudeReduction = reduction;
        }
    });
}

void CameraShaker::ShakeForTest() {
    ShakeFor(m_testShakeAmount, m_testShakeDuration);
}

void CameraShaker::Shake() {
    AddShake(m_testShakeAmount);
}

float CameraShaker::EvaluateShake(ShakeReductionType _shakeRelationType) const {
    // The last decay step may leave the trauma a little below 0. Read as it is, it would go on
    // turning the camera in every frame's tick after the shake has ended and let it drift away from
    // its resting rotation; below 0 it counts as no shake.
    const float level = std::max(trauma, 0.0f);
    switch (_shakeRelationType) {
        case ShakeReductionType::Linear:
            return level;
        case ShakeReductionType::Quadratic:
            return level * level;
        case ShakeReductionType::Cubic:
            return level * (level * level);
    }
    return 0;
}

float CameraShaker::EvaluateDirection(ShakeMethod _shakeMethod, float noiseCoordinates) {
    switch (_shakeMethod) {
        case ShakeMethod::Random:
            return rng.RollRandomFloatMinusOneToOne();
        case ShakeMethod::Noise: {
            const float noise = engine::Random::PerlinNoise(noiseCoordinates, noiseCoordinates);
            return 2 * std::clamp(noise, 0.0f, 1.0f) - 1;
        }
    }
    return 0;
}

void CameraShaker::Shake_Tick(const engine::Vec3& axis) {
    engine::SceneObject* target = targetCamera.Get();
    if (target == nullptr) {
        return;
    }
    const float direction = EvaluateDirection(shakeMethod, glm::length(axis * noiseOffset));
    const engine::Vec3 euler = target->Node().LocalEuler();
    const float axisLength = glm::length(axis);
    const engine::Vec3 unitAxis = axisLength > 0.00001f ? axis / axisLength : engine::Vec3(0, 0, 0);
    const float maxAngle = glm::length(axis * maxShake);
    const float strength = EvaluateShake(shakeReductionType);
    const engine::Vec3 turn = unitAxis * maxAngle * strength * direction;
    // No turn leaves the rotation as it is, rather than as read back from its Euler angles.
    if (turn != engine::Vec3(0, 0, 0)) {
        target->Node().SetLocalEuler(euler + turn);
    }
}

void CameraShaker::OnFrame() {
    noiseOffset += engine::Vec3(1, 1, 1) * noiseSpeed;
    Shake_Tick(FORWARD);
}

void CameraShaker::OnDisabled() {
    // Deactivating the object stops the routine; without this the shaker would count as shaking
    // for ever and never start again, and the target would keep its last shaken rotation.
    if (isShaking && !Object().IsActiveInScene()) {
        isShaking = false;
        RestoreRestingRotation();
    }
}

void CameraShaker::RestoreRestingRotation() const {
    if (engine::SceneObject* target = targetCamera.Get()) {
        target->Node().SetLocalRotation(restingRotation_);
    }
}

engine::Routine CameraShaker::ShakeRoutine() {
    if (engine::SceneObject* target = targetCamera.Get()) {
        restingRotation_ = target->Node().LocalRotation();
    }
    noiseOffset = NOISE_START;
    isShaking = true;
    while (trauma > 0) {
        RestoreRestingRotation();
        Shake_Tick(RIGHT);
        Shake_Tick(UP);
        Shake_Tick(FORWARD);
        noiseOffset += engine::Vec3(1, 1, 1) * noiseSpeed;
        // The time step of the moment: the first step runs inside the caller (a frame's length when
        // called from a frame hook), every later one after a physics step.
        trauma -= magnitudeReduction * World().DeltaTime();
        co_await Yield_Utilities::FixedStep();
    }
    isShaking = false;
    RestoreRestingRotation();
}

}  // namespace framework
