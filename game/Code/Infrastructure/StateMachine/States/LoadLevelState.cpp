#include "Code/Infrastructure/StateMachine/States/LoadLevelState.h"

#include "engine/core/Log.h"

namespace Tamblor::Code::Infrastructure::StateMachine::States {

void LoadLevelState::Enter() { Request(_requestedScene.value_or(Data::ToText(Data::SceneID::Level01))); }

void LoadLevelState::Enter(Data::SceneID levelID) { Request(Data::ToText(levelID)); }

void LoadLevelState::Enter(std::string sceneName) { Request(std::move(sceneName)); }

void LoadLevelState::Request(std::string sceneName) {
    engine::Log::Warning("LoadLevelState: {} asked for, but level loading is not part of this build; nothing is loaded",
                         sceneName);
    _requestedScene = std::move(sceneName);
}

} // namespace Tamblor::Code::Infrastructure::StateMachine::States
