#pragma once
#include "Code/Infrastructure/StateMachine/IGameStateMachine.h"

#include "engine/core/Component.h"
#include "engine/di/Injectable.h"

namespace Tamblor::Code::Infrastructure {

/// The boot scene's one component: enters the boot state before its first frame.
class GameBootstrapper final : public engine::Component, public engine::di::Injectable<GameBootstrapper> {
public:
    void Construct(StateMachine::IGameStateMachine& gameStateMachine) { _gameStateMachine = &gameStateMachine; }
    void OnFirstFrame() override;

private:
    StateMachine::IGameStateMachine* _gameStateMachine = nullptr;
};

} // namespace Tamblor::Code::Infrastructure
