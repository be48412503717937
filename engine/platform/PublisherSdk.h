#pragma once

#include <string>

namespace engine {

// Settings of the publisher's advertising and analytics service. The key is a setting, never code.
struct PublisherSdkSettings {
    std::string appKey;
};

// Stand-in for the publisher's service: setting it up only says so in the log.
class PublisherSdk {
public:
    static void Initialize(const PublisherSdkSettings& settings);
    static bool IsInitialized();
    // Reads the key from the environment variable STATION_PUBLISHER_KEY, empty when unset.
    static PublisherSdkSettings SettingsFromEnvironment();
};

}  // namespace engine
