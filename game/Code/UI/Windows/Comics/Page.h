#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/tween/TweenHandle.h"

#include <vector>

namespace Tamblor::Code::Infrastructure::Services::Sound {
class ISoundService;
}
namespace Tamblor::Code::UI::Windows::SelectLevel {
class PageItem;
}

namespace Tamblor::Code::UI::Windows::Comics {

/// A comics page: its items slide in one after another; then OnEnded. A page stays visible after it
/// has ended, so later pages are drawn over it.
class Page : public engine::Component {
public:
    engine::Event<> OnEnded;

    /// Gathers the active items below it, hands them the defaults, and hides the page.
    void Init(float pageItemSpeed, float pageItemTimeout, Infrastructure::Services::Sound::ISoundService* soundService);
    void StartShowing();

    engine::tween::SequenceHandle Sequence() const { return _sequence; }
    const std::vector<SelectLevel::PageItem*>& PageItems() const { return _pageItems; }

    void OnDestroyed() override;

private:
    std::vector<SelectLevel::PageItem*> _pageItems;
    engine::tween::SequenceHandle _sequence;
};

} // namespace Tamblor::Code::UI::Windows::Comics
