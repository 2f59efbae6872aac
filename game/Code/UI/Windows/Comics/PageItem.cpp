/*
 * Slides one picture into place: Init stores the authored position and moves the node off by its
 * offset, and the tween from StartShowing brings it back, with the sound once the delay is over.
 */
#include "Code/UI/Windows/Comics/PageItem.h"

#include "Code/Infrastructure/Services/Sound/ISoundService.h"
#include "Code/UI/Components/UiTweens.h"

#include "engine/core/Node.h"

namespace Tamblor::Code::UI::Windows::SelectLevel {

void PageItem::Init(float pageItemSpeed, float pageItemTimeout,
                    Infrastructure::Services::Sound::ISoundService* soundService) {
    _soundService = soundService;
    // -1 marks a value the content left unset; an authored one, 0 included, is kept.
    if (_pageItemSpeed == -1) _pageItemSpeed = pageItemSpeed;
    if (_pageItemTimeout == -1) _pageItemTimeout = pageItemTimeout;
    const engine::Vec2 at = Components::UiLocalPosition(GetNode());
    // Read before the node is moved, so Init may run only once: a second call would store the
    // shifted place as the true one.
    _truePosition = {at.x, at.y, GetNode().LocalPosition().z};
    Components::SetUiLocalPosition(GetNode(), {at.x + _fromDirection.x, at.y + _fromDirection.y});
}

engine::tween::TweenHandle PageItem::StartShowing() {
    return Components::MoveUiLocal(GetNode(), {_truePosition.x, _truePosition.y}, _pageItemSpeed)
        .SetDelay(_pageItemTimeout)
        .OnStart([this] { PlaySound(); });
}

void PageItem::PlaySound() {
    if (!_soundService) return;
    const engine::Vec3 at = GetNode().Position();
    _soundService->PlayOneShot(_pageRef, {at.x, at.y});
}

} // namespace Tamblor::Code::UI::Windows::SelectLevel
