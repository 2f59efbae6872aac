#pragma once
#include "engine/ui/UiSystem.h"

namespace engine::render {
class Camera;
}

namespace engine::ui {

/// A world raycaster for the UI system that finds the node of a collider (triggers included) under a
/// screen point, seen through the camera. Pointer hooks then reach components on level objects.
/// The world and camera must outlive the raycaster.
UiSystem::WorldRaycaster MakeColliderRaycaster(World& world, const render::Camera& camera, uint32_t layerMask = ~0u);

} // namespace engine::ui
