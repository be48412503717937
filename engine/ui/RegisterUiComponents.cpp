/*
 * Describes each UI component to the type registry by pairing a level data name with a pointer to
 * the member that holds the value. The components name this function as a friend, which is how it
 * reaches their private fields. Member pointers bypass the setters, so limits that a setter
 * applies have to hold again where the value is read or be given here as a range.
 */
#include "engine/ui/RegisterUiComponents.h"

#include "engine/level/types/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleEffect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiRect.h"

namespace engine {

void RegisterUiComponents(types::TypeRegistry& registry) {
    registry.Enum<CanvasRenderMode>("CanvasRenderMode", {{"Overlay", CanvasRenderMode::Overlay},
                                                         {"CameraSpace", CanvasRenderMode::CameraSpace},
                                                         {"WorldSpace", CanvasRenderMode::WorldSpace}});
    // These are the stored values. While the object's canvas drives the layout, UiRect reports the
    // canvas size and a centred pivot instead of sizeDelta and pivot.
    registry.Component<UiRect>("UiRect")
        .Field("anchorMin", &UiRect::anchorMin_)
        .Field("anchorMax", &UiRect::anchorMax_)
        .Field("anchoredPosition", &UiRect::anchoredPosition_)
        .Field("sizeDelta", &UiRect::sizeDelta_)
        .Field("pivot", &UiRect::pivot_);
    // scaleFactor and widthHeightMatch carry no range here; Canvas clamps both when it reads them.
    // The kept scale and the enabled slot are running state and stay out of the level data.
    registry.Component<Canvas>("Canvas")
        .Field("renderMode", &Canvas::renderMode_)
        .Field("worldCamera", &Canvas::worldCamera_)
        .Field("planeDistance", &Canvas::planeDistance_, types::FieldRange::NonNegative)
        .Field("sortingOrder", &Canvas::sortingOrder_)
        .Field("scaleFactor", &Canvas::scaleFactor_)
        .Field("scaleWithScreen", &Canvas::scaleWithScreen_)
        .Field("referenceResolution", &Canvas::referenceResolution_, types::FieldRange::NonNegative)
        .Field("widthHeightMatch", &Canvas::widthHeightMatch_);
    // The graphic's own fields are listed on each graphic type: the base is never a component itself.
    registry.Component<Image>("Image")
        .Field("color", &UiGraphic::color_)
        .Field("raycastTarget", &UiGraphic::raycastTarget_)
        .Field("picture", &Image::picture_)
        .Field("fillAmount", &Image::fillAmount_)
        .Field("shape", &Image::shape_)
        .Field("cornerRadius", &Image::cornerRadius_, types::FieldRange::NonNegative)
        .Field("ringWidth", &Image::ringWidth_, types::FieldRange::NonNegative);
    // The data name "text" belongs to content_, so the two must be kept paired if either is
    // renamed. A field added to UiGraphic needs an entry both here and under Image.
    registry.Component<Text>("Text")
        .Field("color", &UiGraphic::color_)
        .Field("raycastTarget", &UiGraphic::raycastTarget_)
        .Field("text", &Text::content_)
        .Field("fontSize", &Text::fontSize_, types::FieldRange::NonNegative)
        .Field("outlineWidth", &Text::outlineWidth_, types::FieldRange::NonNegative)
        .Field("outlineColor", &Text::outlineColor_)
        .Field("shadowOffset", &Text::shadowOffset_)
        .Field("shadowColor", &Text::shadowColor_);
    registry.Component<Button>("Button").Field("interactable", &Button::interactable_);
    registry.Component<UiGroup>("UiGroup")
        .Field("alpha", &UiGroup::alpha_)
        .Field("interactable", &UiGroup::interactable_)
        .Field("blocksPointer", &UiGroup::blocksPointer_);
    // Whether the effect is playing and for how long is running state, so only its settings are
    // listed.
    registry.Component<ParticleEffect>("ParticleEffect")
        .Field("duration", &ParticleEffect::duration_, types::FieldRange::NonNegative)
        .Field("looping", &ParticleEffect::looping_)
        .Field("playOnEnable", &ParticleEffect::playOnEnable_);
}

}  // namespace engine
