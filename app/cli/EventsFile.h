#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "app/cli/OutputFile.h"
#include "game/services/PlayEvents.h"

namespace engine {
class World;
}

namespace app {

// `--events FILE`: every play event of a world as one JSON object a line, in the order they happen:
// "t" (the frame's simulated seconds, at most 3 decimals), "frame" (from 0), "event", then the
// event's own fields (docs/events.md). Listens from construction on; the file appears complete when
// Commit is called, never in part.
class EventsFile {
public:
    EventsFile(engine::World& world, OutputFile& file);
    EventsFile(const EventsFile&) = delete;
    EventsFile& operator=(const EventsFile&) = delete;
    ~EventsFile();

    // Writes what is left and puts the file in place; throws std::runtime_error when it cannot.
    void Commit();

private:
    void OnPlayEvent(std::string_view event, game::PlayEvents::Fields fields);

    engine::World& world_;
    OutputFile& file_;
    std::string pending_;
    std::exception_ptr failure_;
};

}  // namespace app
