/*
 * Keeps a list of pages and builds the chosen one in a new scene each time it opens. Key presses
 * and the frame timer both end in Open, which wraps the index, restarts the timer and switches the
 * active scene.
 */
#include "engine/platform/Gallery.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <SDL.h>

namespace engine::platform {

void Gallery::Add(GalleryPage page) { _pages.push_back(std::move(page)); }

void Gallery::Open(int index) {
    if (_pages.empty()) {
        Log::Warning("Gallery: no pages to show");
        return;
    }
    const int count = static_cast<int>(_pages.size());
    // The added count brings negatives into range: with 5 pages, -1 gives 4 and 5 gives 0.
    index = ((index % count) + count) % count;
    _current = index;
    _shownFor = 0;
    const GalleryPage& page = _pages[static_cast<size_t>(index)];
    World& world = GetWorld();
    Scene& scene = world.CreateScene("Gallery: " + page.name);
    {
        // The batch ends with this block, before the scene is made active.
        CreationBatch batch(world);
        if (page.build) page.build(scene);
    }
    world.SetActiveScene(scene);
    Log::Info("Gallery page {}/{}: {} - {}", index + 1, count, page.name, page.description);
}

void Gallery::HandleSdlEvent(const SDL_Event& e) {
    if (e.type != SDL_KEYDOWN || e.key.repeat) return;
    switch (e.key.keysym.sym) {
    case SDLK_RIGHT:
    case SDLK_PAGEDOWN:
        Next();
        break;
    case SDLK_LEFT:
    case SDLK_PAGEUP:
        Previous();
        break;
    default:
        break;
    }
}

void Gallery::OnFrame() {
    if (_current < 0 || _autoAdvance <= 0 || _pages.size() < 2) return;
    _shownFor += GetWorld().GetTime().UnscaledDeltaTime();
    if (_shownFor >= _autoAdvance) Next();
}

} // namespace engine::platform
