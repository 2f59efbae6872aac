#pragma once
#include "Code/Windows/WindowBase.h"

#include "engine/tween/TweenHandle.h"

namespace Tamblor::Code::UI::Windows::About {

/// The credits: a goose bobbing without end and the about text sliding into place once, both until the
/// window goes.
class AboutWindow : public Code::Windows::WindowBase {
public:
    /// Where the goose bobs to and where the text comes to rest, in local UI units.
    static constexpr float GOOSE_Y = -0.1f;
    static constexpr float INFO_Y = -830.0f;

    void SubscribeUpdates() override { SetTween(); }
    void Cleanup() override;
    void SetTween();

    engine::tween::TweenHandle GooseTween() const { return _gooseTween; }
    engine::tween::TweenHandle AboutTween() const { return _aboutTween; }

    /// Content fields: "_geeseAnim", "_aboutInfo" (nodes), "_duration", "_infoDuration" (seconds), and the
    /// base's.
    static void DescribeFields(engine::assets::ComponentType<AboutWindow>& type);

private:
    engine::Handle<engine::Node> _geeseAnim;
    engine::Handle<engine::Node> _aboutInfo;
    float _duration = 1;
    float _infoDuration = 1;
    engine::tween::TweenHandle _gooseTween;
    engine::tween::TweenHandle _aboutTween;
};

} // namespace Tamblor::Code::UI::Windows::About
