#pragma once

#include <map>
#include <string>
#include <string_view>

#include "game/services/PlayEvents.h"

namespace engine {
class World;
}

namespace app {

// The gold a run has spent, by what it was spent on ("area", "upgrade"), added up from the world's
// play events from construction on.
class GoldLedger {
public:
    explicit GoldLedger(engine::World& world);
    GoldLedger(const GoldLedger&) = delete;
    GoldLedger& operator=(const GoldLedger&) = delete;
    ~GoldLedger();

    int SpentOn(std::string_view cause) const;

private:
    void OnPlayEvent(std::string_view event, game::PlayEvents::Fields fields);

    engine::World& world_;
    std::map<std::string, int, std::less<>> spent_;
};

}  // namespace app
