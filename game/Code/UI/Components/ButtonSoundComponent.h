/*
 * Declares a component that answers two pointer events with a sound each. The two references come
 * from content or from SetSounds, and the service arrives through Construct. The event methods
 * only pick a reference, and Play does the rest.
 */
#pragma once
#include "Code/Infrastructure/Services/Sound/ISoundService.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/audio/EventReference.h"
#include "engine/core/Component.h"
#include "engine/di/Injectable.h"
#include "engine/ui/PointerHandlers.h"

namespace Tamblor::Code::UI::Components {

/// Click and hover sounds of a control, played at the control's position.
class ButtonSoundComponent final : public engine::Component,
                                   public engine::di::Injectable<ButtonSoundComponent>,
                                   public engine::ui::PointerClickHandler,
                                   public engine::ui::PointerEnterHandler {
public:
    void Construct(Infrastructure::Services::Sound::ISoundService& soundService);

    /// For a control made in code; content sets the same two fields.
    void SetSounds(engine::audio::EventReference click, engine::audio::EventReference hover) {
        // Both references are replaced together, so a caller changing one sound has to pass the
        // other again.
        _clickReference = std::move(click);
        _hoverReference = std::move(hover);
    }
    static void DescribeFields(engine::assets::ComponentType<ButtonSoundComponent>& type);

protected:
    void OnPointerClick(const engine::ui::PointerEvent& e) override;
    void OnPointerEnter(const engine::ui::PointerEvent& e) override;

private:
    void Play(const engine::audio::EventReference& reference);

    engine::audio::EventReference _clickReference;
    engine::audio::EventReference _hoverReference;
    // Borrowed, so the service has to outlive this component. Play returns early while it is null.
    Infrastructure::Services::Sound::ISoundService* _soundService = nullptr;
};

} // namespace Tamblor::Code::UI::Components
