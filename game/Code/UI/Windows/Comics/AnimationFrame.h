#pragma once
#include "Code/UI/Windows/Comics/PageItem.h"

#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

#include <string>
#include <vector>

namespace Tamblor::Code::UI::Windows::SelectLevel {

/// A page item that is also a small flip-book: its image steps through the frames while its page is
/// shown and game time runs.
class AnimationFrame : public PageItem {
public:
    /// Content fields: the page item's, "_frames" (sprite names, in order) and "_interval" (seconds).
    static void DescribeFields(engine::assets::ComponentType<AnimationFrame>& type);

    void OnCreated() override;
    void OnFrame() override;

    int32_t CurrentSpriteIndex() const { return _currentSpriteIndex; }

private:
    void Show();

    std::vector<std::string> _frameNames;
    std::vector<engine::render::Sprite> _frames;
    float _interval = 0.25f;
    engine::Handle<engine::ui::Image> _image;
    int32_t _currentSpriteIndex = 0;
    float _time = 0;
};

} // namespace Tamblor::Code::UI::Windows::SelectLevel
