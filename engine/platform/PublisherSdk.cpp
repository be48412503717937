#include "engine/platform/PublisherSdk.h"

#include <cstdlib>

#include "engine/log/Log.h"

namespace engine {

namespace {

bool initialized = false;

}  // namespace

void PublisherSdk::Initialize(const PublisherSdkSettings& settings) {
    initialized = true;
    // The key is a secret: say only whether one was given.
    Log::Info(std::string("Publisher SDK initialised (") +
              (settings.appKey.empty() ? "no app key" : "app key set") + ")");
}

bool PublisherSdk::IsInitialized() {
    return initialized;
}

PublisherSdkSettings PublisherSdk::SettingsFromEnvironment() {
    const char* key = std::getenv("STATION_PUBLISHER_KEY");
    return PublisherSdkSettings{key != nullptr ? key : ""};
}

}  // namespace engine
