#pragma once
#include "engine/platform/Gallery.h"

#include <string>

namespace engine::assets {
class ContentRoot;
class TemplateLibrary;
} // namespace engine::assets

/// One page per object template of the characters and the level; a folder of kinds (crates, blueprint
/// positions) shares one page. Each stands on a ground at the centre of the view, as content makes it.
/// `templatesFolder` is the library's folder under the content; the library and the content must
/// outlive the gallery.
void AddTemplateGalleryPages(engine::platform::Gallery& gallery, engine::assets::TemplateLibrary& templates,
                             const engine::assets::ContentRoot& content, const std::string& templatesFolder);
