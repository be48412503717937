/*
 * Listens on the event bus and writes down what it hears, so that a test can check the order,
 * number and time of input events afterwards. Listening begins when the component is created, so
 * it has to be added before the action under test.
 */
#pragma once

#include <any>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/World.h"
#include "framework/events/EventController.h"

namespace game::test_support {

// Notes the input events of the bus with their scene time: "InputStopped" and
// "InputPanelToggled(true|false)".
class BusJournal : public engine::Component {
public:
    struct Entry {
        std::string event;
        float time;
    };
    std::vector<Entry> entries;

    std::vector<std::string> Events() const {
        std::vector<std::string> events;
        for (const Entry& entry : entries) {
            events.push_back(entry.event);
        }
        return events;
    }
    // Compares the whole text, payload included, so "InputPanelToggled" without its "(true)" or
    // "(false)" counts nothing.
    int Count(const std::string& event) const {
        int count = 0;
        for (const Entry& entry : entries) {
            count += entry.event == event ? 1 : 0;
        }
        return count;
    }

protected:
    void OnCreate() override {
        framework::EventController::AddListener(
            framework::ObservedEventType::InputStopped,
            framework::GameEventHandler::Of<&BusJournal::OnInputStopped>(this));
        framework::EventController::AddListener(
            framework::ObservedEventType::InputPanelToggled,
            framework::GameEventHandler::Of<&BusJournal::OnInputPanelToggled>(this));
    }

private:
    void OnInputStopped(const std::any&) { entries.push_back({"InputStopped", World().Time()}); }
    void OnInputPanelToggled(const std::any& payload) {
        // The cast throws std::bad_any_cast if the event is raised with anything but a bool, so a
        // wrong payload type does not pass unnoticed.
        const bool shown = std::any_cast<bool>(payload);
        entries.push_back({shown ? "InputPanelToggled(true)" : "InputPanelToggled(false)", World().Time()});
    }
};

}  // namespace game::test_support
