/*
 * Makes the bus, its event names and the reaction component known to the type registry, so that
 * level data can refer to them. The strings are the names levels use, so changing one breaks the
 * data that holds it.
 */
#include "framework/events/RegisterEventComponents.h"

#include "engine/level/types/TypeRegistry.h"
#include "framework/events/EventController.h"
#include "framework/events/EventReaction.h"
#include "framework/events/ObservedEventType.h"

namespace framework {

void RegisterEventComponents(engine::types::TypeRegistry& registry) {
    registry.Component<EventController>("EventController");
    // An event missing from this list has no name here for level data to use, so a new
    // ObservedEventType value needs its own entry.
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
    // ObservedEvent::LevelKind looks up the ObservedEventType enum in a type table, so the enum is
    // registered before this component's field.
    registry.Component<EventReaction>("EventReaction")
        .Field("observedEvent", &EventReaction::observedEvent)
        .Field("reactions", &EventReaction::reactions);
}

}  // namespace framework
