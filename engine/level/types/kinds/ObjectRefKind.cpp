/*
 * Turns a JSON object reference into a scene reference in two steps: Read keeps only a numeric id,
 * and the writer it returns looks the object up once a Resolver exists. Copy goes through the
 * clone map instead of repeating the lookup.
 */
#include "engine/level/types/kinds/ObjectRefKind.h"

#include "engine/level/Resolver.h"
#include "engine/level/ValueReader.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace engine::types {

std::string ObjectRefKind::Expected() const {
    return R"(an object reference {"object": PATH} or {"template": NAME})";
}

ValueWriter ObjectRefKind::Read(const level::Json& value, const level::JsonPlace& place,
                                level::ReadContext& context) const {
    const auto reference = level::ValueReader::ObjectReference(value, place, context);
    if (!reference) {
        return {};
    }
    // A negative id stands for no object and writes null without asking the resolver.
    return [id = *reference](void* member, const level::Resolver& resolver) {
        *static_cast<Ref<SceneObject>*>(member) = id < 0 ? nullptr : resolver.Object(id);
    };
}

void ObjectRefKind::Copy(const void* from, void* to, const CloneMap& map) const {
    const auto& original = *static_cast<const Ref<SceneObject>*>(from);
    *static_cast<Ref<SceneObject>*>(to) = original ? map.Map(original.Get()) : nullptr;
}

}  // namespace engine::types
