#pragma once
#include "engine/platform/Gallery.h"

/// Gallery pages that show the runtime core at work.
void AddRuntimeGalleryPages(engine::platform::Gallery& gallery);
