#include "app/cli/EventsFile.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdio>

#include "app/cli/WorkerStates.h"
#include "engine/scene/World.h"

namespace app {

namespace {

// Written to the file in pieces of about this size, so that a long run does not hold its events.
constexpr std::size_t FLUSH_SIZE = 64 * 1024;

// At most three decimals, without trailing zeros: the same text for the same frame in every run.
std::string SecondsText(double seconds) {
    char text[64];
    std::snprintf(text, sizeof text, "%.3f", seconds);
    std::string result = text;
    result.erase(result.find_last_not_of('0') + 1);
    if (result.back() == '.') {
        result.pop_back();
    }
    return result;
}

// Six significant digits: amounts the game works out in steps of float arithmetic (0.050000004) read as
// what they stand for (0.05).
std::string FloatText(float value) {
    if (!std::isfinite(value)) {
        return "null";
    }
    char text[32];
    std::snprintf(text, sizeof text, "%.6g", static_cast<double>(value));
    return text;
}

void AppendValue(std::string& line, const game::PlayEventField& field) {
    if (const auto* whole = std::get_if<std::int64_t>(&field.value)) {
        line += std::to_string(*whole);
    } else if (const auto* number = std::get_if<float>(&field.value)) {
        line += FloatText(*number);
    } else {
        line += nlohmann::json(std::string(std::get<std::string_view>(field.value))).dump();
    }
}

}  // namespace

EventsFile::EventsFile(engine::World& world, OutputFile& file) : world_(world), file_(file) {
    file_.Begin();
    // What the workers are busy with is read off the scene; the game has no event for it.
    world_.CreateObject("WorkerStates").Add<WorkerStates>();
    game::PlayEvents::Of(world_).OnPlayEvent.Subscribe(
        engine::Callback<std::string_view, game::PlayEvents::Fields>::Of<&EventsFile::OnPlayEvent>(this));
}

EventsFile::~EventsFile() {
    game::PlayEvents::Of(world_).OnPlayEvent.Unsubscribe(
        engine::Callback<std::string_view, game::PlayEvents::Fields>::Of<&EventsFile::OnPlayEvent>(this));
}

void EventsFile::Commit() {
    if (failure_) {
        std::rethrow_exception(failure_);
    }
    file_.Append(pending_);
    pending_.clear();
    file_.Commit();
}

void EventsFile::OnPlayEvent(std::string_view event, game::PlayEvents::Fields fields) {
    if (failure_) {
        return;
    }
    // The frame counter counts the frame in progress.
    const std::uint64_t frame = world_.FrameCount() > 0 ? world_.FrameCount() - 1 : 0;
    pending_ +=
        "{\"t\":" + SecondsText(world_.Time()) + ",\"frame\":" + std::to_string(frame) + ",\"event\":\"";
    pending_ += event;
    pending_ += '"';
    for (const game::PlayEventField& field : fields) {
        pending_ += ",\"";
        pending_ += field.name;
        pending_ += "\":";
        AppendValue(pending_, field);
    }
    pending_ += "}\n";
    if (pending_.size() >= FLUSH_SIZE) {
        // Inside the game's own call: a write that fails is told at Commit, and the game plays on.
        try {
            file_.Append(pending_);
        } catch (const std::exception&) {
            failure_ = std::current_exception();
        }
        pending_.clear();
    }
}

}  // namespace app
