/*
 * Describes the drawable component types to a type registry, tying a text name to each enumerator
 * and member pointer. The enums come first, then the record with a FlatShape field, then the
 * components, so a type described here precedes the fields that use it. The names are plain
 * strings, separate from the C++ identifiers: renaming a member leaves its registered name
 * unchanged, and a new member has to be added here by hand.
 */
#include "engine/render/RegisterRenderComponents.h"

#include "engine/level/types/TypeRegistry.h"
#include "engine/render/MeshShape.h"
#include "engine/render/PictureCatalogue.h"

namespace engine {

void RegisterRenderComponents(types::TypeRegistry& registry) {
    registry.Enum<MeshPrimitive>("MeshPrimitive", {{"Box", MeshPrimitive::Box},
                                                   {"Cylinder", MeshPrimitive::Cylinder},
                                                   {"Sphere", MeshPrimitive::Sphere},
                                                   {"Capsule", MeshPrimitive::Capsule},
                                                   {"Quad", MeshPrimitive::Quad},
                                                   {"Arrow", MeshPrimitive::Arrow}});
    // Registered ahead of PictureStyle, whose `background` field is of this type.
    registry.Enum<FlatShape>("FlatShape", {{"Rectangle", FlatShape::Rectangle},
                                           {"RoundedRectangle", FlatShape::RoundedRectangle},
                                           {"Circle", FlatShape::Circle},
                                           {"Ring", FlatShape::Ring}});
    // The scale, radius and width are fractions of a rectangle's side, hence the non-negative
    // range; the colours and names carry no range.
    registry.Record<PictureStyle>("PictureStyle")
        .Field("name", &PictureStyle::name)
        .Field("glyph", &PictureStyle::glyph)
        .Field("glyphColor", &PictureStyle::glyphColor)
        .Field("glyphScale", &PictureStyle::glyphScale, types::FieldRange::NonNegative)
        .Field("background", &PictureStyle::background)
        .Field("backgroundColor", &PictureStyle::backgroundColor)
        .Field("cornerRadius", &PictureStyle::cornerRadius, types::FieldRange::NonNegative)
        .Field("ringWidth", &PictureStyle::ringWidth, types::FieldRange::NonNegative)
        .Field("badge", &PictureStyle::badge)
        .Field("badgeColor", &PictureStyle::badgeColor)
        .Field("badgeBackgroundColor", &PictureStyle::badgeBackgroundColor);
    registry.Component<PictureCatalogue>("PictureCatalogue").Field("pictures", &PictureCatalogue::pictures);
    // `center` has no range because an offset may point either way along an axis, while extents
    // and widths may not be negative. Zero stays meaningful: an `outlineWidth` of 0 makes
    // HasOutline false.
    registry.Component<MeshShape>("MeshShape")
        .Field("primitive", &MeshShape::primitive)
        .Field("center", &MeshShape::center)
        .Field("size", &MeshShape::size, types::FieldRange::NonNegative)
        .Field("color", &MeshShape::color)
        .Field("outlineWidth", &MeshShape::outlineWidth, types::FieldRange::NonNegative)
        .Field("outlineColor", &MeshShape::outlineColor)
        .Field("castsShadow", &MeshShape::castsShadow)
        .Field("picture", &MeshShape::picture)
        .Field("outlineDash", &MeshShape::outlineDash, types::FieldRange::NonNegative)
        .Field("showsThrough", &MeshShape::showsThrough);
}

}  // namespace engine
