/*
 * Looks up the named sprites once at creation, then puts them into the node's image in turn as
 * game time adds up, going back to the first after the last. A missing sprite or image is logged
 * and does not stop the item.
 */
#include "Code/UI/Windows/Comics/AnimationFrame.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/UiSystem.h"

namespace Tamblor::Code::UI::Windows::SelectLevel {

void AnimationFrame::DescribeFields(engine::assets::ComponentType<AnimationFrame>& type) {
    PageItem::DescribeFields(type);
    type.Field("_frames", &AnimationFrame::_frameNames).Field("_interval", &AnimationFrame::_interval);
}

void AnimationFrame::OnCreated() {
    _image = GetComponent<engine::ui::Image>();
    const engine::ui::UiSystem* ui = GetWorld().GetSystem<engine::ui::UiSystem>();
    for (const std::string& name : _frameNames) {
        const engine::render::Sprite* sprite = ui ? ui->FindSprite(name) : nullptr;
        if (!sprite) engine::Log::Warning("AnimationFrame on '{}': _frames has no sprite '{}'", GetNode().Path(), name);
        // A missing name still adds an empty sprite, so indices keep matching _frameNames and the
        // gap takes up its own interval.
        _frames.push_back(sprite ? *sprite : engine::render::Sprite{});
    }
    if (!_image)
        engine::Log::Warning("AnimationFrame on '{}': no Image on its node; nothing is animated", GetNode().Path());
    Show();
}

void AnimationFrame::OnFrame() {
    if (_frames.empty()) return;
    _time += GetWorld().GetTime().DeltaTime();
    // With an interval of 0.25 and steps of 0.1 seconds the sum runs 0.1, 0.2, 0.3: the picture
    // changes on the third step and counting restarts from 0.
    if (_time <= _interval) return;
    _currentSpriteIndex = (_currentSpriteIndex + 1) % static_cast<int32_t>(_frames.size());
    Show();
    _time = 0;
}

void AnimationFrame::Show() {
    engine::ui::Image* image = _image.Get();
    if (!image || _frames.empty()) return;
    // A missing frame keeps what the image showed rather than blanking it.
    if (_frames[_currentSpriteIndex].IsValid()) image->sprite = _frames[_currentSpriteIndex];
}

} // namespace Tamblor::Code::UI::Windows::SelectLevel
