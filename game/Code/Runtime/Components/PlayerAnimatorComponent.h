#pragma once
#include "Code/Runtime/Components/CharacterAnimatorComponent.h"

namespace Tamblor::Code::Runtime::Components {

class BoxMoverComponent;

/// The builder's choice of animation, asked every frame with the raw Movement input: Fall in the air,
/// Landing on touching down (played through once), then Run or Idle (Push while he pushes a crate).
/// Die, once played, stays.
class PlayerAnimatorComponent final : public CharacterAnimatorComponent {
public:
    void UpdateAnimation(engine::Vec2 input) override;
    /// Not grounded: plays Fall and returns true.
    bool CheckFallAnimation();
    /// Just fallen: plays Landing and returns true.
    bool CheckLandingAnimation();

protected:
    void OnCreated() override;

private:
    bool IsGrounded() const;

    engine::Handle<BoxMoverComponent> _boxMover;
};

} // namespace Tamblor::Code::Runtime::Components
