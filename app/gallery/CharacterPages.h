#pragma once
#include "engine/platform/Gallery.h"

namespace engine::assets {
class TemplateLibrary;
}

/// The builder's animation states on live characters: the player template made several times on a
/// ground, each one's own animator component asked for one state every frame (one-shots replay every
/// two seconds), a crate before the pusher and the nailer. The library must outlive the gallery.
void AddCharacterGalleryPages(engine::platform::Gallery& gallery, engine::assets::TemplateLibrary& templates);
