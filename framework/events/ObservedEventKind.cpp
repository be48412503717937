/*
 * Turns the level-data form of an observed event into a writer that later fills an ObservedEvent,
 * and copies such events for cloning. Read checks the names and the shape at once and reports
 * problems to the context; an empty writer tells the caller that reading failed. The string form
 * sets only the type, while the object form may add a second writer from ReadPayload, chosen by
 * the event. Writers receive a resolver, which is passed on for the object reference.
 */
#include "framework/events/ObservedEventKind.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <utility>

#include "engine/level/JsonPlace.h"
#include "engine/level/ReadContext.h"
#include "engine/level/ValueReader.h"
#include "engine/level/types/kinds/ObjectRefKind.h"
#include "framework/events/ObservedEvent.h"

namespace framework {

namespace {

// Reading and cloning the payload object both go through this one kind, so they treat the
// reference alike.
const engine::types::ObjectRefKind OBJECT_KIND;

}  // namespace

std::string ObservedEventKind::Expected() const {
    return R"(an event name or {"event": NAME, "payload": VALUE})";
}

engine::types::ValueWriter ObservedEventKind::Read(const engine::level::Json& value,
                                                   const engine::level::JsonPlace& place,
                                                   engine::level::ReadContext& context) const {
    if (value.is_string()) {
        const auto type = engine::level::ValueReader::EnumValue(events_, value, place, context);
        if (!type) {
            return {};
        }
        return [type = static_cast<ObservedEventType>(*type)](void* member, const engine::level::Resolver&) {
            auto& event = *static_cast<ObservedEvent*>(member);
            // Starting from a fresh event clears a payload filter the member may already hold,
            // which would otherwise still narrow the matches.
            event = ObservedEvent();
            event.type = type;
        };
    }
    if (!value.is_object()) {
        context.Mismatch(place, Expected(), value);
        return {};
    }
    // An unknown key does not end the read at once, so one pass can report several bad keys and a
    // bad event name together; the flag rejects the value afterwards.
    bool ok = true;
    for (const auto& [key, unused] : value.items()) {
        if (key != "event" && key != "payload") {
            context.Error(
                engine::level::JsonPlace(place, key),
                "unknown key \"" + key + "\" of an observed event; it takes \"event\" and \"payload\"");
            ok = false;
        }
    }
    if (!value.contains("event")) {
        context.Error(place, "missing \"event\" of this observed event");
        return {};
    }
    const auto type = engine::level::ValueReader::EnumValue(
        events_, value.at("event"), engine::level::JsonPlace(place, "event"), context);
    if (!type || !ok) {
        return {};
    }
    engine::types::ValueWriter writePayload;
    if (value.contains("payload")) {
        writePayload = ReadPayload(static_cast<int>(*type), value.at("event").get<std::string>(),
                                   value.at("payload"), engine::level::JsonPlace(place, "payload"), context);
        // A missing payload is fine and leaves the writer empty, but an empty writer here means
        // the payload was refused. The whole event is then dropped, since without its filter it
        // would match every raise of its type.
        if (!writePayload) {
            return {};
        }
    }
    return [type = static_cast<ObservedEventType>(*type), writePayload = std::move(writePayload)](
               void* member, const engine::level::Resolver& resolver) {
        auto& event = *static_cast<ObservedEvent*>(member);
        // The reset comes before the payload writer, which fills a single field and would have its
        // work wiped by a later reset.
        event = ObservedEvent();
        event.type = type;
        if (writePayload) {
            writePayload(&event, resolver);
        }
    };
}

engine::types::ValueWriter ObservedEventKind::ReadPayload(int type, const std::string& eventName,
                                                          const engine::level::Json& value,
                                                          const engine::level::JsonPlace& place,
                                                          engine::level::ReadContext& context) const {
    // The event decides how the value is read: true becomes payloadValue for FuelJobToggled, is
    // handed to the object kind for AreaUnlocked, and is an error for CarRepaired. A new event
    // with a payload filter needs a case here and a matching test in ObservedEvent::Matches.
    switch (static_cast<ObservedEventType>(type)) {
        case ObservedEventType::AreaUnlocked: {
            engine::types::ValueWriter writeObject = OBJECT_KIND.Read(value, place, context);
            if (!writeObject) {
                return {};
            }
            return [writeObject = std::move(writeObject)](void* member,
                                                          const engine::level::Resolver& resolver) {
                // The object kind writes to a bare reference, so it gets the address of that field
                // and not of the event.
                writeObject(&static_cast<ObservedEvent*>(member)->payloadObject, resolver);
            };
        }
        case ObservedEventType::InputPanelToggled:
        case ObservedEventType::FuelJobToggled: {
            const auto flag = engine::level::ValueReader::Bool(value, place, context);
            if (!flag) {
                return {};
            }
            return [flag = *flag](void* member, const engine::level::Resolver&) {
                static_cast<ObservedEvent*>(member)->payloadValue = flag;
            };
        }
        default:
            break;
    }
    context.Error(place,
                  eventName +
                      " carries no payload to filter by; only AreaUnlocked (an object it switches on), "
                      "InputPanelToggled and FuelJobToggled (true or false) take one");
    return {};
}

void ObservedEventKind::Copy(const void* from, void* to, const engine::CloneMap& map) const {
    const auto& original = *static_cast<const ObservedEvent*>(from);
    auto& copy = *static_cast<ObservedEvent*>(to);
    copy.type = original.type;
    copy.payloadValue = original.payloadValue;
    // Only the reference needs the clone map; the type and the flag are plain values.
    OBJECT_KIND.Copy(&original.payloadObject, &copy.payloadObject, map);
}

}  // namespace framework
