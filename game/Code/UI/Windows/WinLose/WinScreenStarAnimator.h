#pragma once
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace Tamblor::Code::UI::Windows::WinLose {

/// One star slot of the win window; its full star shows once earned.
class WinScreenStarAnimator final : public engine::Component {
public:
    /// Content fields: "_fullStar" (the node shown when the star is earned; inactive in the template).
    static void DescribeFields(engine::assets::ComponentType<WinScreenStarAnimator>& type) {
        type.Field("_fullStar", &WinScreenStarAnimator::_fullStar);
    }
    void FillStar() {
        if (engine::Node* star = _fullStar.Get()) star->SetActive(true);
    }
    bool IsFilled() const {
        const engine::Node* star = _fullStar.Get();
        return star && star->IsActiveSelf();
    }

private:
    engine::Handle<engine::Node> _fullStar;
};

} // namespace Tamblor::Code::UI::Windows::WinLose
