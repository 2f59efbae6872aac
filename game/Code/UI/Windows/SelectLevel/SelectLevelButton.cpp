/*
 * Shows one level's entry and turns a click on it into OnButtonPresed carrying that level's
 * SceneID. Init binds the click once, however often it is called, then fills the label, won mark
 * and stars from the level results service.
 */
#include "Code/UI/Windows/SelectLevel/SelectLevelButton.h"

#include "Code/Infrastructure/Services/LevelResults/ILevelResultsService.h"

#include <algorithm>

namespace Tamblor::Code::UI::Windows::SelectLevel {

using Infrastructure::Data::SceneID;

namespace {
constexpr engine::render::Color STAR_LIT{255, 255, 255, 255};
constexpr engine::render::Color STAR_FAINT{255, 255, 255, 60};
const std::string NO_LABEL;
} // namespace

void SelectLevelButton::DescribeFields(engine::assets::ComponentType<SelectLevelButton>& type) {
    type.Field("_selectButton", &SelectLevelButton::_selectButton)
        .Field("_levelNumberTXT", &SelectLevelButton::_levelNumberTXT)
        .Field("_wonMark", &SelectLevelButton::_wonMark)
        .Field("_stars", &SelectLevelButton::_stars);
}

void SelectLevelButton::Init(SceneID scene) {
    if (engine::ui::Button* button = _selectButton.Get(); button && !_bound) {
        button->OnClick.Subscribe(this, &SelectLevelButton::NotifyButtonPresed);
        _bound = true;
    }
    // Stored before SetInteractable, because ShowResult looks the result up by _sceneID and not by
    // the argument.
    _sceneID = scene;
    SetInteractable(scene);
}

void SelectLevelButton::SetInteractable(SceneID scene) {
    if (engine::ui::Text* label = _levelNumberTXT.Get()) label->text = std::to_string(static_cast<int32_t>(scene) - 1);
    ShowResult();
}

void SelectLevelButton::ShowResult() {
    // Without the service this default-constructed result is what gets shown.
    Infrastructure::Services::LevelResults::LevelResult result;
    if (_levelResults) result = _levelResults->Result(_sceneID);
    if (engine::Node* mark = _wonMark.Get()) mark->SetActive(result.Won);
    // A negative count cast to size_t would become huge and light every star, hence the max. With
    // BestStars 2 and three images, 0 and 1 are lit and 2 is faint.
    const size_t lit = static_cast<size_t>(std::max(0, result.BestStars));
    for (size_t i = 0; i < _stars.size(); ++i)
        if (_stars[i]) _stars[i]->color = i < lit ? STAR_LIT : STAR_FAINT;
}

void SelectLevelButton::NotifyButtonPresed() { OnButtonPresed.Raise(_sceneID); }

const std::string& SelectLevelButton::Label() const {
    const engine::ui::Text* label = _levelNumberTXT.Get();
    // Returned by reference, so the fallback has to be an object that outlives the call.
    return label ? label->text : NO_LABEL;
}

void SelectLevelButton::OnDestroyed() {
    if (engine::ui::Button* button = _selectButton.Get())
        button->OnClick.Unsubscribe(this, &SelectLevelButton::NotifyButtonPresed);
}

} // namespace Tamblor::Code::UI::Windows::SelectLevel
