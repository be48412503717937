/*
 * Describes the framework's types to a type registry, so that level data can name them. Each
 * statement ties a type name to a C++ type, then text keys to member pointers, with a range on
 * some fields. Three templates serve groups of types that share member names;
 * RegisterFrameworkComponents calls them and writes out the other registrations itself. Base
 * records come ahead of the types that inherit them. The compiler checks the member pointers but
 * not the strings, so a misspelt key still builds. No state is kept here: the registry passed in
 * receives everything.
 */
#include "framework/RegisterFrameworkComponents.h"

#include <string>
#include <utility>

#include "engine/level/types/TypeRegistry.h"
#include "framework/core/RoutineHost.h"
#include "framework/effects/AbstractObjectFollow.h"
#include "framework/effects/CameraShaker.h"
#include "framework/effects/EasingFunctionType.h"
#include "framework/effects/FollowRotationMode.h"
#include "framework/effects/ObjectFollow.h"
#include "framework/effects/Rotator.h"
#include "framework/effects/ShakeMethod.h"
#include "framework/effects/ShakeReductionType.h"
#include "framework/effects/TweenTransitionData.h"
#include "framework/effects/UI_BurstController.h"
#include "framework/effects/UI_BurstEntity.h"
#include "framework/effects/UI_BurstObjectPoolItem.h"
#include "framework/effects/UI_ProgressBarController.h"
#include "framework/effects/UiPulse.h"
#include "framework/events/EventController.h"
#include "framework/events/EventReaction.h"
#include "framework/events/ObservedEventType.h"
#include "framework/pooling/ObjectPoolItemBase.h"
#include "framework/pooling/PoolController.h"
#include "framework/pooling/PoolItem.h"
#include "framework/random/RandomFloatData.h"
#include "framework/random/RandomIntData.h"
#include "framework/random/RandomVector3Data.h"
#include "framework/storages/StringSeededStorage.h"
#include "framework/storages/StringWeightedStorage.h"
#include "framework/storages/WeightedObjectStorage.h"

namespace framework {
namespace {

// Shorthand for the range passed as a field's last argument. A field registered without it gets no
// range from here, as with scaleFactor of UiPulse, so each new number field needs a choice between
// the two.
constexpr auto NON_NEGATIVE = engine::types::FieldRange::NonNegative;

// Random value descriptors: nested records in their owners' fields.
template <class Data>
void RegisterRandomData(engine::types::TypeRegistry& registry, std::string name) {
    // Data must have all four members under these names, but the type of minValue and maxValue may
    // differ from one record to the next. The name is taken by value so that it can be moved on.
    registry.Record<Data>(std::move(name))
        .Field("useSeed", &Data::useSeed)
        .Field("seed", &Data::seed)
        .Field("minValue", &Data::minValue)
        .Field("maxValue", &Data::maxValue);
}

// One call covers one T, so every value type needs its own call and its own name. The start and
// end values carry no range, whichever T is used.
template <class T>
void RegisterTweenTransitionData(engine::types::TypeRegistry& registry, std::string name) {
    using Data = TweenTransitionData<T>;
    registry.Record<Data>(std::move(name))
        .Field("startValue", &Data::startValue)
        .Field("endValue", &Data::endValue)
        .Field("transitionDuration", &Data::transitionDuration, NON_NEGATIVE);
}

template <class Storage>
void RegisterWeightedStorage(engine::types::TypeRegistry& registry, std::string name) {
    // NamedBy points at the member that holds each storage's own name, which is separate from the
    // type name passed in. The elements and percentages are separate fields, so data gives them
    // apart and not as pairs.
    registry.Record<Storage>(std::move(name))
        .NamedBy(&Storage::name)
        .Field("elements", &Storage::elements)
        .Field("percentages", &Storage::percentages);
}

}  // namespace

void RegisterFrameworkComponents(engine::types::TypeRegistry& registry) {
    // Bus and routine host: no editor values; a scene may hold them or leave them to their first use.
    registry.Component<EventController>("EventController");
    // Each pair ties a text to an enumerator. The numbers come from the enum itself, so the order
    // of the pairs does not matter to them, but a new enumerator has no text until a pair is added
    // here.
    registry.Enum<ObservedEventType>("ObservedEventType",
                                     {{"InputCommencing", ObservedEventType::InputCommencing},
                                      {"InputStarted", ObservedEventType::InputStarted},
                                      {"InputStopped", ObservedEventType::InputStopped},
                                      {"LevelInitialized", ObservedEventType::LevelInitialized},
                                      {"StackItemCountChanged", ObservedEventType::StackItemCountChanged},
                                      {"AreaUnlocked", ObservedEventType::AreaUnlocked},
                                      {"CarRepaired", ObservedEventType::CarRepaired},
                                      {"CarGenerated", ObservedEventType::CarGenerated},
                                      {"InputPanelToggled", ObservedEventType::InputPanelToggled},
                                      {"FuelJobToggled", ObservedEventType::FuelJobToggled}});
    registry.Component<EventReaction>("EventReaction")
        .Field("observedEvent", &EventReaction::observedEvent)
        .Field("reactions", &EventReaction::reactions);
    // RegisterCoreComponents enters the same type under the same name, so a caller that runs both
    // on one registry registers it twice.
    registry.Component<RoutineHost>("RoutineHost");

    // PoolItem and UI_BurstObjectPoolItem take these two fields over through Inherits, so a field
    // added or renamed here changes the data of both.
    registry.Record<ObjectPoolItemBase>("ObjectPoolItemBase")
        .Field("pooledObject", &ObjectPoolItemBase::pooledObject)
        .Field("pooledAmount", &ObjectPoolItemBase::pooledAmount, NON_NEGATIVE);
    registry.Record<PoolItem>("PoolItem").Inherits<ObjectPoolItemBase>().Field("parent", &PoolItem::parent);
    registry.Component<PoolController>("PoolController").Field("itemsToPool", &PoolController::itemsToPool);

    RegisterRandomData<RandomFloatData>(registry, "RandomFloatData");
    RegisterRandomData<RandomIntData>(registry, "RandomIntData");
    RegisterRandomData<RandomVector3Data>(registry, "RandomVector3Data");
    // The template cannot work the name out from T, so it is written here: engine::Vec3 goes by
    // Vector3 in the data name.
    RegisterTweenTransitionData<float>(registry, "FloatTweenTransitionData");
    RegisterTweenTransitionData<engine::Vec3>(registry, "Vector3TweenTransitionData");

    // Element storages are named assets of the level.
    registry.Record<StringSeededStorage>("StringSeededStorage")
        .NamedBy(&StringSeededStorage::name)
        .Field("elements", &StringSeededStorage::elements);
    // StringSeededStorage above registers no percentages, so it does not go through this template.
    RegisterWeightedStorage<StringWeightedStorage>(registry, "StringWeightedStorage");
    RegisterWeightedStorage<WeightedObjectStorage>(registry, "WeightedObjectStorage");

    registry.Enum<FollowRotationMode>("FollowRotationMode",
                                      {{"XYZ", FollowRotationMode::XYZ}, {"Y", FollowRotationMode::Y}});
    // Entered as a record and not as a component. ObjectFollow is the component, and gets these
    // three fields through Inherits next to its own target.
    registry.Record<AbstractObjectFollow>("AbstractObjectFollow")
        .Field("followRotation", &AbstractObjectFollow::followRotation)
        .Field("followRotationMode", &AbstractObjectFollow::followRotationMode)
        .Field("offset", &AbstractObjectFollow::offset);
    registry.Component<ObjectFollow>("ObjectFollow")
        .Inherits<AbstractObjectFollow>()
        .Field("target", &ObjectFollow::target);
    // None of these fields has a range, so this registration accepts a negative rotationSpeed as
    // well as a positive one.
    registry.Component<Rotator>("Rotator")
        .Field("rotationSpeed", &Rotator::rotationSpeed)
        .Field("rotateBetweenValues", &Rotator::rotateBetweenValues)
        .Field("rotationVectorData", &Rotator::rotationVectorData)
        .Field("rotationVector", &Rotator::rotationVector)
        .Field("rotateDirectly", &Rotator::rotateDirectly)
        .Field("isRotating", &Rotator::isRotating);

    registry.Enum<ShakeReductionType>("ShakeReductionType", {{"Linear", ShakeReductionType::Linear},
                                                             {"Quadratic", ShakeReductionType::Quadratic},
                                                             {"Cubic", ShakeReductionType::Cubic}});
    registry.Enum<ShakeMethod>("ShakeMethod",
                               {{"Noise", ShakeMethod::Noise}, {"Random", ShakeMethod::Random}});
    // The keys repeat the members' spelling, m_testShakeAmount included, but are independent
    // strings. After renaming a member, keep the old key if existing data uses it.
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

    // Inherits from ObjectPoolItemBase directly and not from PoolItem, so it does not take over
    // the parent field. Two base fields and five of its own make seven.
    registry.Record<UI_BurstObjectPoolItem>("UI_BurstObjectPoolItem")
        .Inherits<ObjectPoolItemBase>()
        .Field("target", &UI_BurstObjectPoolItem::target)
        .Field("originBounds", &UI_BurstObjectPoolItem::originBounds)
        .Field("targetCanvas", &UI_BurstObjectPoolItem::targetCanvas)
        .Field("transitionTime", &UI_BurstObjectPoolItem::transitionTime, NON_NEGATIVE)
        .Field("transitionTimeOffset", &UI_BurstObjectPoolItem::transitionTimeOffset, NON_NEGATIVE);
    // The key OnAllImagesReached differs from its member, OnAllImagesReachedCallbacks. Data goes
    // by the key, so the two must not be made equal by changing the string alone.
    registry.Component<UI_BurstController>("UI_BurstController")
        .Field("randomData", &UI_BurstController::randomData)
        .Field("itemsToPool", &UI_BurstController::itemsToPool)
        .Field("previewIndex", &UI_BurstController::previewIndex)
        .Field("OnAllImagesReached", &UI_BurstController::OnAllImagesReachedCallbacks)
        .Method("Burst", &UI_BurstController::Burst)
        .Method("PreviewBurst", &UI_BurstController::PreviewBurst)
        .Method("BurstFrom", &UI_BurstController::BurstFrom);
    // Registered by name only, so data can hold this component but has no field to set on it
    // through this entry.
    registry.Component<UI_BurstEntity>("UI_BurstEntity");

    registry.Component<UiPulse>("UiPulse")
        .Field("scaleFactor", &UiPulse::scaleFactor)
        .Field("halfDuration", &UiPulse::halfDuration, NON_NEGATIVE)
        .Method("Pulse", &UiPulse::Pulse);

    // The text is Qubic here, like the enumerator, while ShakeReductionType uses Cubic. Data must
    // follow the spelling of the enum it fills.
    registry.Enum<EasingFunctionType>("EasingFunctionType", {{"Linear", EasingFunctionType::Linear},
                                                             {"Quadratic", EasingFunctionType::Quadratic},
                                                             {"Qubic", EasingFunctionType::Qubic}});
    // A method is registered by its plain address, so giving one of these an overload makes the
    // address ambiguous until it is cast to one signature.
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
