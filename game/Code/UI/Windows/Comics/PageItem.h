#pragma once
#include "engine/assets/ComponentRegistry.h"
#include "engine/audio/EventReference.h"
#include "engine/audio/EventReferenceField.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/TweenHandle.h"

namespace Tamblor::Code::Infrastructure::Services::Sound {
class ISoundService;
}

namespace Tamblor::Code::UI::Windows::SelectLevel {

/// One picture of a comics page: it waits, then slides from its offset back to where it was authored,
/// with a sound as it starts to move.
class PageItem : public engine::Component {
public:
    /// Speed and timeout of -1 take the window's values.
    void Init(float pageItemSpeed, float pageItemTimeout, Infrastructure::Services::Sound::ISoundService* soundService);
    /// The item's slide, not started yet (its page's sequence plays it).
    virtual engine::tween::TweenHandle StartShowing();
    void PlaySound();

    float PageItemSpeed() const { return _pageItemSpeed; }
    float PageItemTimeout() const { return _pageItemTimeout; }
    engine::Vec3 TruePosition() const { return _truePosition; }

    /// Content fields: "_pageRef", "_pageItemSpeed", "_pageItemTimeout", "_fromDirection". Subclasses call
    /// this from theirs.
    template <class T> static void DescribeFields(engine::assets::ComponentType<T>& type) {
        type.Field("_pageRef", static_cast<engine::audio::EventReference T::*>(&PageItem::_pageRef))
            .Field("_pageItemSpeed", static_cast<float T::*>(&PageItem::_pageItemSpeed))
            .Field("_pageItemTimeout", static_cast<float T::*>(&PageItem::_pageItemTimeout))
            .Field("_fromDirection", static_cast<engine::Vec2 T::*>(&PageItem::_fromDirection));
    }

private:
    engine::audio::EventReference _pageRef;
    float _pageItemSpeed = -1;
    float _pageItemTimeout = -1;
    engine::Vec2 _fromDirection{};
    engine::Vec3 _truePosition{};
    Infrastructure::Services::Sound::ISoundService* _soundService = nullptr;
};

} // namespace Tamblor::Code::UI::Windows::SelectLevel
