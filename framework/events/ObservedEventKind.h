#pragma once

#include <string>

#include "engine/level/types/EnumType.h"
#include "engine/level/types/FieldKind.h"

namespace framework {

// ObservedEvent in level data: an event name, or {"event": NAME, "payload": VALUE} with a payload
// of the kind that event carries. The name and the payload are checked together, so a filter that
// does not fit its event is reported where it is written.
class ObservedEventKind final : public engine::types::FieldKind {
public:
    explicit ObservedEventKind(const engine::types::EnumType& events) : events_(events) {}

    std::string Expected() const override;
    engine::types::ValueWriter Read(const engine::level::Json& value, const engine::level::JsonPlace& place,
                                    engine::level::ReadContext& context) const override;
    void Copy(const void* from, void* to, const engine::CloneMap& map) const override;

private:
    // How the payload of `type` is filtered; empty after reporting.
    engine::types::ValueWriter ReadPayload(int type, const std::string& eventName,
                                           const engine::level::Json& value,
                                           const engine::level::JsonPlace& place,
                                           engine::level::ReadContext& context) const;

    const engine::types::EnumType& events_;
};

}  // namespace framework
