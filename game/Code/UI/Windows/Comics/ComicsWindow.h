#pragma once
#include "Code/Windows/WindowBase.h"
#include "Code/UI/Windows/Comics/Page.h"

#include <cstdint>
#include <vector>

namespace Tamblor::Input {
class PlayerInput;
}
namespace Tamblor::Code::Infrastructure::StateMachine {
class IGameStateMachine;
}

namespace Tamblor::Code::UI::Windows::SelectLevel {

/// The story, page by page. While a page runs the jump key speeds it up; once it has ended the jump key
/// or the continue button shows the next one; after the last page they leave for the main menu, and so
/// does the escape key at any time.
class ComicsWindow : public Code::Windows::WindowBase {
public:
    /// How much faster the rest of a page plays once skipped.
    static constexpr float SKIP_TIME_SCALE = 5;

    void Construct(Input::PlayerInput& playerInput, Infrastructure::StateMachine::IGameStateMachine& gameStateMachine,
                   Infrastructure::Services::Sound::ISoundService& soundService);

    void Initialize() override;
    void SubscribeUpdates() override;
    void Cleanup() override;

    void InitPages();
    void ShowNextPage();
    void WaitContinue();
    void WaitEnd();
    void SkipPage();
    void LoadLevel();

    int32_t CurrentPageIndex() const { return _currentPageIndex; }
    const std::vector<Comics::Page*>& Pages() const { return _pages; }
    engine::ui::Button* ContinueButton() const { return _continueButton.Get(); }

    /// Content fields: "_continueButton" (optional), "_pagesParent", "_pageItemSpeed", "_pageItemTimeout",
    /// and the base's. The close button, if any, should start hidden: it appears after the last page.
    static void DescribeFields(engine::assets::ComponentType<ComicsWindow>& type);

protected:
    void InjectFrom(engine::di::Container& container) override;

private:
    void SetShown(engine::ui::Button* button, bool shown);

    engine::Handle<engine::ui::Button> _continueButton;
    engine::Handle<engine::Node> _pagesParent;
    float _pageItemSpeed = 0.6f;
    float _pageItemTimeout = 0.3f;
    std::vector<Comics::Page*> _pages;
    Infrastructure::Services::Sound::ISoundService* _soundService = nullptr;
    Infrastructure::StateMachine::IGameStateMachine* _gameStateMachine = nullptr;
    Input::PlayerInput* _playerInput = nullptr;
    std::vector<engine::Handle<Comics::Page>> _pageHandles; // the pages may go before the window's cleanup
    int32_t _currentPageIndex = 0;
    int32_t _startedPageIndex = -1;
};

} // namespace Tamblor::Code::UI::Windows::SelectLevel
