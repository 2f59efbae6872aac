#pragma once
#include "engine/core/WorldSystem.h"

#include <functional>
#include <string>
#include <vector>

union SDL_Event;

namespace engine {
class Scene;
}

namespace engine::platform {

/// One page of the gallery: a scene built to show one runtime feature or one object template by eye.
struct GalleryPage {
    std::string name;
    /// What to look at on the page.
    std::string description;
    /// Fills the page's fresh scene with nodes.
    std::function<void(Scene&)> build;
};

/// The gallery mode: pages shown one at a time, each in its own scene; opening a page makes its scene
/// active and unloads the previous page. Pages turn with the arrow keys (or PageUp/PageDown) and, when
/// set, by themselves after some real seconds. Added to the world as a system:
///   auto& gallery = world.AddSystem<Gallery>(SystemOrder::Ui + 50);
class Gallery final : public WorldSystem {
public:
    void Add(GalleryPage page);
    const std::vector<GalleryPage>& Pages() const { return _pages; }
    /// Opens the page (wrapping around the ends); does nothing when there are no pages.
    void Open(int index);
    void Next() { Open(_current + 1); }
    void Previous() { Open(_current - 1); }
    /// Index of the open page, or -1.
    int CurrentIndex() const { return _current; }
    /// Pages turn by themselves after this many real seconds; 0 turns only by key.
    void SetAutoAdvance(float seconds) { _autoAdvance = seconds > 0 ? seconds : 0; }
    /// Turns pages on the arrow keys; wire it to the application's SDL events.
    void HandleSdlEvent(const SDL_Event& e);

    void OnFrame() override;

private:
    std::vector<GalleryPage> _pages;
    int _current = -1;
    float _autoAdvance = 0;
    float _shownFor = 0;
};

} // namespace engine::platform
