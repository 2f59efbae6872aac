#pragma once
#include "Code/Infrastructure/Data/SceneID.h"
#include "Code/Windows/WindowBase.h"

#include "engine/assets/ObjectTemplate.h"

#include <cstdint>
#include <set>
#include <vector>

namespace Tamblor::Code::Infrastructure {
namespace StateMachine {
class IGameStateMachine;
}
namespace Services::InjectingFactory {
class IInjectingFactory;
}
} // namespace Tamblor::Code::Infrastructure

namespace Tamblor::Code::UI::Windows::SelectLevel {

class SelectLevelButton;

/// The paged level selection. Its buttons are rebuilt on every page turn; each is bound once.
/// It replaces the window's creation step: no window-opened report, no close button of the base.
class SelectLevelWindow : public Code::Windows::WindowBase {
public:
    /// SceneID of the first level: button 0 of page 1.
    static constexpr int32_t LEVEL_ID_OFFSET = 2;

    void Construct(Infrastructure::StateMachine::IGameStateMachine& gameStateMachine,
                   Infrastructure::Services::StaticData::IStaticDataService& staticDataService,
                   Infrastructure::Services::InjectingFactory::IInjectingFactory& injectingFactory);

    void OnCreated() override;
    void Initialize() override;
    void SubscribeUpdates() override;
    void Cleanup() override;

    void Subscribe();
    void Unsubscribe();
    void InitButtons(int32_t levelsToSet);
    void SetInteractable();
    void NextPage();
    void PreviousPage();
    void ClearLevels();
    void LoadLevel(Infrastructure::Data::SceneID scene);

    int32_t CurrentPage() const { return _currentPage; }
    int32_t MaxPage() const { return _maxPage; }
    const std::vector<SelectLevelButton*>& LevelsButtons() const { return _levelsButtons; }
    engine::ui::Button* NextPageButton() const { return _nextPage.Get(); }
    engine::ui::Button* PreviousPageButton() const { return _previousPage.Get(); }

    /// Content fields: "_buttonsLevelsParent", "_levelTemplate", "_nextPage", "_previousPage" and the
    /// base's "_closeButton" (bound here, since the base's creation step does not run).
    static void DescribeFields(engine::assets::ComponentType<SelectLevelWindow>& type);

protected:
    void InjectFrom(engine::di::Container& container) override;

private:
    engine::Handle<engine::Node> _buttonsLevelsParent;
    int32_t _levelNumber = 0;
    engine::assets::TemplatePtr _levelTemplate;
    std::vector<SelectLevelButton*> _levelsButtons;
    std::set<const SelectLevelButton*> _boundButtons;
    Infrastructure::Services::StaticData::IStaticDataService* _staticDataService = nullptr;
    Infrastructure::StateMachine::IGameStateMachine* _gameStateMachine = nullptr;
    Infrastructure::Services::InjectingFactory::IInjectingFactory* _injectingFactory = nullptr;
    int32_t _currentPage = 1;
    int32_t _maxPage = 1;
    int32_t _levelsPerPage = 1;
    engine::Handle<engine::ui::Button> _nextPage;
    engine::Handle<engine::ui::Button> _previousPage;
};

} // namespace Tamblor::Code::UI::Windows::SelectLevel
