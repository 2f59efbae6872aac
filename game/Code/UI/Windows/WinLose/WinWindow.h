/*
 * Declares the win variant of the level end window, adding a continue button, result texts and
 * star slots to the base. The base's Continue does the actual work of moving on, and this class
 * only connects a button to it. The stars come from the scene context's tracker, so injection must
 * run before Initialize for them to light.
 */
#pragma once
#include "Code/UI/Windows/WinLose/LevelEndWindow.h"
#include "Code/UI/Windows/WinLose/WinScreenStarAnimator.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Tamblor::Code::Infrastructure::Services::SceneContext {
class ISceneContextService;
}

namespace Tamblor::Code::UI::Windows::WinLose {

/// The level is won: the stars earned, the level time, the reward and the way on to the next level.
class WinWindow final : public LevelEndWindow {
public:
    // Hides the base's Construct and sets two of its fields again. The state machine is not among
    // the parameters, so it comes only from the base's injection.
    void Construct(Infrastructure::Services::SaveLoadService::IPersistentProgressService& progressService,
                   Infrastructure::Services::SaveLoadService::ISaveLoadService& saveLoadService,
                   Infrastructure::Services::SceneContext::ISceneContextService& sceneContextService) {
        _progressService = &progressService;
        _saveLoadService = &saveLoadService;
        _sceneContextService = &sceneContextService;
    }

    static void DescribeFields(engine::assets::ComponentType<WinWindow>& type);

    /// levelTime is minutes:seconds ("1:05").
    void SetLevelTime(const std::string& levelTime);
    // Only changes the text; no coins are paid out here.
    void SetWinReward(int32_t amount);

    void Initialize() override;
    void SubscribeUpdates() override;
    void Cleanup() override;

protected:
    void InjectFrom(engine::di::Container& container) override;

private:
    engine::Handle<engine::ui::Button> _continueButton;
    engine::ui::Text* _levelCompleteTime = nullptr;
    engine::ui::Text* _rewardDisplay = nullptr;
    // Filled from the front. A null slot is skipped but still uses up a star: with 2 stars and
    // slot 0 null, only slot 1 lights.
    std::vector<WinScreenStarAnimator*> _starsAnimators;
    Infrastructure::Services::SceneContext::ISceneContextService* _sceneContextService = nullptr;
};

} // namespace Tamblor::Code::UI::Windows::WinLose
