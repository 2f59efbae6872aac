#pragma once
#include "engine/platform/Gallery.h"

#include <string>
#include <vector>

namespace engine::assets {
class ContentRoot;
}

/// Bodies falling onto a ground and onto a turning parent.
void AddPhysicsGalleryPages(engine::platform::Gallery& gallery);
/// Markers moving on easing curves.
void AddTweenGalleryPages(engine::platform::Gallery& gallery);
/// Every state of an animator controller playing side by side.
void AddAnimationGalleryPages(engine::platform::Gallery& gallery, const std::string& controller);
/// A canvas with a button, a slider and text.
void AddUiGalleryPages(engine::platform::Gallery& gallery);
/// One page per tile map (paths under the content), drawn whole with the tiles of the scene file's tile
/// map renderer; the content must outlive the gallery.
void AddTileMapGalleryPages(engine::platform::Gallery& gallery, const engine::assets::ContentRoot& content,
                            std::vector<std::string> mapFiles, std::string sceneFile);
