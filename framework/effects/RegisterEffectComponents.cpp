/*
 * Describes the effect types to the type registry, pairing a name with each listed field, method
 * and enum value through member pointers and enumerators. It only declares what can be set or
 * called by name; the behaviour stays in the classes. Enums and records are registered ahead of
 * the components that use them. State that a component works out for itself while running is left
 * out, as with the shaker's trauma and the rotator's current velocity.
 */
#include "framework/effects/RegisterEffectComponents.h"

#include <string>
#include <utility>

#include "engine/level/types/TypeRegistry.h"
#include "framework/effects/AbstractObjectFollow.h"
#include "framework/effects/CameraShaker.h"
#include "framework/effects/EasingFunctionType.h"
#include "framework/effects/FollowRotationMode.h"
#include "framework/effects/ObjectFollow.h"
#include "framework/effects/Rotator.h"
#include "framework/effects/ShakeMethod.h"
#include "framework/effects/ShakeReductionType.h"
#include "framework/effects/SoundPlayer.h"
#include "framework/effects/TweenTransitionData.h"
#include "framework/effects/UI_BurstController.h"
#include "framework/effects/UI_BurstEntity.h"
#include "framework/effects/UI_BurstObjectPoolItem.h"
#include "framework/effects/UI_ProgressBarController.h"
#include "framework/effects/UiPulse.h"

namespace framework {

namespace {

// Zero is within this range, and some fields give it a meaning: a magnitudeReduction of 0 keeps a
// shake from decaying.
constexpr auto NON_NEGATIVE = engine::types::FieldRange::NonNegative;

// T appears in no parameter, so callers must name it explicitly. Each instantiation is a type of
// its own and needs its own registered name.
template <class T>
void RegisterTweenTransitionData(engine::types::TypeRegistry& registry, std::string name) {
    using Data = TweenTransitionData<T>;
    // Only the duration is limited; the start and end values may be negative, and the end may lie
    // below the start.
    registry.Record<Data>(std::move(name))
        .Field("startValue", &Data::startValue)
        .Field("endValue", &Data::endValue)
        .Field("transitionDuration", &Data::transitionDuration, NON_NEGATIVE);
}

}  // namespace

void RegisterEffectComponents(engine::types::TypeRegistry& registry) {
    RegisterTweenTransitionData<float>(registry, "FloatTweenTransitionData");
    // The registered name says Vector3 where the C++ type is Vec3. The string is independent of
    // the C++ name, so renaming the type does not change it.
    RegisterTweenTransitionData<engine::Vec3>(registry, "Vector3TweenTransitionData");

    registry.Enum<FollowRotationMode>("FollowRotationMode",
                                      {{"XYZ", FollowRotationMode::XYZ}, {"Y", FollowRotationMode::Y}});
    // This class has a pure virtual Target() and cannot be created by itself, so it is registered
    // as a record rather than a component. ObjectFollow refers to it through Inherits instead of
    // listing the three fields again.
    registry.Record<AbstractObjectFollow>("AbstractObjectFollow")
        .Field("followRotation", &AbstractObjectFollow::followRotation)
        .Field("followRotationMode", &AbstractObjectFollow::followRotationMode)
        .Field("offset", &AbstractObjectFollow::offset);
    registry.Component<ObjectFollow>("ObjectFollow")
        .Inherits<AbstractObjectFollow>()
        .Field("target", &ObjectFollow::target);
    // rotationValue is left out because it is the velocity in use, chosen from the other settings
    // on creation. UpdateSeed and ToggleRotation are not registered either, so they are reached
    // from C++ only.
    registry.Component<Rotator>("Rotator")
        .Field("rotationSpeed", &Rotator::rotationSpeed)
        .Field("rotateBetweenValues", &Rotator::rotateBetweenValues)
        .Field("rotationVectorData", &Rotator::rotationVectorData)
        .Field("rotationVector", &Rotator::rotationVector)
        .Field("rotateDirectly", &Rotator::rotateDirectly)
        .Field("isRotating", &Rotator::isRotating);

    // The choice sets how strongly low trauma is felt: at a trauma of 0.5 the strength is 0.5 for
    // Linear, 0.25 for Quadratic and 0.125 for Cubic.
    registry.Enum<ShakeReductionType>("ShakeReductionType", {{"Linear", ShakeReductionType::Linear},
                                                             {"Quadratic", ShakeReductionType::Quadratic},
                                                             {"Cubic", ShakeReductionType::Cubic}});
    registry.Enum<ShakeMethod>("ShakeMethod",
                               {{"Noise", ShakeMethod::Noise}, {"Random", ShakeMethod::Random}});
    // OnCreate builds the generator from seed and saves magnitudeReduction as the value restored
    // after a ShakeFor hold, so both must be set before creation to count there.
    // magnitudeReduction must not be negative: the trauma would then grow with each step and the
    // shake routine would not end. For maxShake a sign would mean nothing, since the tick uses the
    // length of the scaled axis. The two test fields are the arguments that ShakeForTest and Shake
    // pass on.
    registry.Component<CameraShaker>("CameraShaker")
        .Field("targetCamera", &CameraShaker::targetCamera)
        .Field("maxShake", &CameraShaker::maxShake, NON_NEGATIVE)
        .Field("seed", &CameraShaker::seed)
        .Field("shakeMethod", &CameraShaker::shakeMethod)
        .Field("shakeReductionType", &CameraShaker::shakeReductionType)
        .Field("magnitudeReduction", &CameraShaker::magnitudeReduction, NON_NEGATIVE)
        .Field("noiseSpeed", &CameraShaker::noiseSpeed, NON_NEGATIVE)
        .Field("m_testShakeAmount", &CameraShaker::m_testShakeAmount, NON_NEGATIVE)
        .Field("m_testShakeDuration", &CameraShaker::m_testShakeDuration, NON_NEGATIVE)
        .Method("AddShake", &CameraShaker::AddShake)
        .Method("AddClampShake", &CameraShaker::AddClampShake)
        .Method("AddLimitedShake", &CameraShaker::AddLimitedShake)
        .Method("SetShake", &CameraShaker::SetShake)
        .Method("ShakeFor", &CameraShaker::ShakeFor)
        .Method("ShakeForTest", &CameraShaker::ShakeForTest)
        .Method("Shake", &CameraShaker::Shake);

    // ObjectPoolItemBase is only named as the base here; this function does not register it.
    registry.Record<UI_BurstObjectPoolItem>("UI_BurstObjectPoolItem")
        .Inherits<ObjectPoolItemBase>()
        .Field("target", &UI_BurstObjectPoolItem::target)
        .Field("originBounds", &UI_BurstObjectPoolItem::originBounds)
        .Field("targetCanvas", &UI_BurstObjectPoolItem::targetCanvas)
        .Field("transitionTime", &UI_BurstObjectPoolItem::transitionTime, NON_NEGATIVE)
        .Field("transitionTimeOffset", &UI_BurstObjectPoolItem::transitionTimeOffset, NON_NEGATIVE);
    // The callback list is registered as "OnAllImagesReached", without the Callbacks suffix of its
    // member, so a search for the member name does not find uses of the registered one.
    registry.Component<UI_BurstController>("UI_BurstController")
        .Field("randomData", &UI_BurstController::randomData)
        .Field("itemsToPool", &UI_BurstController::itemsToPool)
        .Field("previewIndex", &UI_BurstController::previewIndex)
        .Field("OnAllImagesReached", &UI_BurstController::OnAllImagesReachedCallbacks)
        .Method("Burst", &UI_BurstController::Burst)
        .Method("PreviewBurst", &UI_BurstController::PreviewBurst)
        .Method("BurstFrom", &UI_BurstController::BurstFrom);
    // Registered by name alone: it has no fields to set and no methods to call through the
    // registry.
    registry.Component<UI_BurstEntity>("UI_BurstEntity");

    registry.Component<SoundPlayer>("SoundPlayer")
        .Field("holdSeconds", &SoundPlayer::holdSeconds, NON_NEGATIVE)
        .Method("Play", &SoundPlayer::Play)
        .Method("StartLoop", &SoundPlayer::StartLoop)
        .Method("StopLoop", &SoundPlayer::StopLoop)
        .Method("HoldLoop", &SoundPlayer::HoldLoop);
    // Only halfDuration is limited to zero and above; scaleFactor is registered without a range.
    registry.Component<UiPulse>("UiPulse")
        .Field("scaleFactor", &UiPulse::scaleFactor)
        .Field("halfDuration", &UiPulse::halfDuration, NON_NEGATIVE)
        .Method("Pulse", &UiPulse::Pulse);

    // "Qubic" is spelled as in the enumerator. Data that selects this curve by name has to use the
    // same spelling, so correcting the string alone would break it.
    registry.Enum<EasingFunctionType>("EasingFunctionType", {{"Linear", EasingFunctionType::Linear},
                                                             {"Quadratic", EasingFunctionType::Quadratic},
                                                             {"Qubic", EasingFunctionType::Qubic}});
    // Here too only the speed has a range; targetProgress is registered without one, so this table
    // sets no bounds on it.
    registry.Component<UI_ProgressBarController>("UI_ProgressBarController")
        .Field("fillImage", &UI_ProgressBarController::fillImage)
        .Field("fillSpeed", &UI_ProgressBarController::fillSpeed, NON_NEGATIVE)
        .Field("targetProgress", &UI_ProgressBarController::targetProgress)
        .Method("SetFillRate", &UI_ProgressBarController::SetFillRate)
        .Method("Fill", &UI_ProgressBarController::Fill)
        .Method("StartFillRoutine", &UI_ProgressBarController::StartFillRoutine)
        .Method("StartFillOverTimeRoutine", &UI_ProgressBarController::StartFillOverTimeRoutine);
}

}  // namespace framework
