#include "engine/render/RegisterRenderComponents.h"

#include "engine/level/types/TypeRegistry.h"
#include "engine/render/MeshShape.h"

namespace engine {

void RegisterRenderComponents(types::TypeRegistry& registry) {
    registry.Enum<MeshPrimitive>("MeshPrimitive", {{"Box", MeshPrimitive::Box},
                                                   {"Cylinder", MeshPrimitive::Cylinder},
                                                   {"Sphere", MeshPrimitive::Sphere},
                                                   {"Capsule", MeshPrimitive::Capsule},
                                                   {"Quad", MeshPrimitive::Quad}});
    registry.Component<MeshShape>("MeshShape")
        .Field("primitive", &MeshShape::primitive)
        .Field("center", &MeshShape::center)
        .Field("size", &MeshShape::size, types::FieldRange::NonNegative)
        .Field("color", &MeshShape::color)
        .Field("outlineWidth", &MeshShape::outlineWidth, types::FieldRange::NonNegative)
        .Field("outlineColor", &MeshShape::outlineColor)
        .Field("castsShadow", &MeshShape::castsShadow);
}

}  // namespace engine
