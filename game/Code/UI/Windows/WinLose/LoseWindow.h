#pragma once
#include "Code/Infrastructure/Data/DeathReason.h"
#include "Code/UI/Windows/WinLose/LevelEndWindow.h"

#include <string>
#include <vector>

namespace Tamblor::Code::Infrastructure::Services {
namespace SceneContext {
class ISceneContextService;
}
namespace Analytics {
class ILevelDataService;
class IAnalyticsEventHandler;
} // namespace Analytics
} // namespace Tamblor::Code::Infrastructure::Services

namespace Tamblor::Code::UI::Windows::WinLose {

/// The builder died: what killed him, a joke, restart, and a skip that unlocks after enough attempts.
class LoseWindow final : public LevelEndWindow {
public:
    void Construct(Infrastructure::Services::Analytics::ILevelDataService& levelDataService,
                   Infrastructure::Services::SceneContext::ISceneContextService& sceneContextService,
                   Infrastructure::Services::Analytics::IAnalyticsEventHandler& analyticsEventHandler,
                   Infrastructure::Services::SaveLoadService::IPersistentProgressService& progressService) {
        _levelDataService = &levelDataService;
        _sceneContextService = &sceneContextService;
        _analyticsEventHandler = &analyticsEventHandler;
        _progressService = &progressService;
    }

    static void DescribeFields(engine::assets::ComponentType<LoseWindow>& type);

    /// Called by the win/lose tracker right after it made the window.
    void Init(Infrastructure::Data::DeathReason reason);
    std::string GetReasonText(Infrastructure::Data::DeathReason reason) const;
    void CheckLevelBattleNumber();
    void SkipLevel();
    engine::ui::Button* SkipButton() const { return _skipBtn.Get(); }

    /// Replaces the base's destroy step: only the skip button is let go (no Cleanup).
    void OnDestroyed() override;

protected:
    void InjectFrom(engine::di::Container& container) override;

private:
    engine::ui::Text* _deathReasonText = nullptr;
    engine::Handle<engine::ui::Button> _skipBtn;
    std::vector<std::string> _reasonText;
    Infrastructure::Services::Analytics::ILevelDataService* _levelDataService = nullptr;
    Infrastructure::Services::SceneContext::ISceneContextService* _sceneContextService = nullptr;
    Infrastructure::Services::Analytics::IAnalyticsEventHandler* _analyticsEventHandler = nullptr;
};

} // namespace Tamblor::Code::UI::Windows::WinLose
