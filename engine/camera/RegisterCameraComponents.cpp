/*
 * Registers the camera's lens settings through pointers to private members, which Camera's friend
 * declaration allows; only the two plane distances carry a range.
 */
#include "engine/camera/RegisterCameraComponents.h"

#include "engine/camera/Camera.h"
#include "engine/level/types/TypeRegistry.h"

namespace engine {

void RegisterCameraComponents(types::TypeRegistry& registry) {
    registry.Component<Camera>("Camera")
        .Field("fieldOfView", &Camera::fieldOfView_)
        .Field("nearPlane", &Camera::nearPlane_, types::FieldRange::NonNegative)
        .Field("farPlane", &Camera::farPlane_, types::FieldRange::NonNegative);
}

}  // namespace engine
