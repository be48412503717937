/*
 * Initializes the publisher SDK from environment settings on creation, and sends medium pulses to
 * the current world's haptics.
 */
#include "game/services/VibrationController.h"

#include "engine/platform/PublisherSdk.h"

namespace game {

void VibrationController::OnCreate() {
    engine::PublisherSdk::Initialize(engine::PublisherSdk::SettingsFromEnvironment());
    Singleton::OnCreate();
}

void VibrationController::VibrateMedium() {
    engine::World::Current().Haptics().PulseMedium();
}

}  // namespace game
