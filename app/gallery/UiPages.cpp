/*
 * Builds one page with a canvas holding a panel, a button, a slider and the texts that report on
 * them. Small helpers make each node with its rectangle, picture or text, and the page callback
 * assembles them from parent to child. A driver component on the canvas root is wired last; from
 * then on it works the controls each frame, and the texts change only through the controls' own
 * events, not directly from the driver's frame step.
 */
#include "gallery/FeaturePages.h"

#include "gallery/GalleryPageKit.h"

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <cmath>
#include <string>

using namespace engine;
using namespace engine::ui;

namespace {

// Anchors are fractions of the parent. Where the two are equal, `size` is the full size; where
// they differ, the rectangle stretches with the parent and `size` is added to that. The header
// spans the panel's width this way with a size of 0 across.
Node* Rect(World& world, const char* name, Node* parent, Vec2 anchorMin, Vec2 anchorMax, Vec2 position, Vec2 size) {
    Node* node = world.CreateNode(name, parent);
    auto* rect = node->AddComponent<RectTransform>();
    rect->SetAnchors(anchorMin, anchorMax);
    rect->anchoredPosition = position;
    rect->sizeDelta = size;
    return node;
}

Image* Fill(Node* node, render::Color color) {
    auto* image = node->AddComponent<Image>();
    image->color = color;
    return image;
}

// Anchored from corner to corner with no extra size, so the text covers its whole parent.
Text* Label(World& world, Node* parent, const std::string& text, float size) {
    auto* label = Rect(world, "Label", parent, {0, 0}, {1, 1}, {}, {})->AddComponent<Text>();
    label->text = text;
    label->fontSize = size;
    label->color = {255, 255, 255, 255};
    return label;
}

// Moves the slider back and forth and presses the button every second, so the page is alive without a
// pointer; both still answer to one. The texts show what the controls report.
class UiDriver final : public Component {
public:
    void Wire(Button* button, Slider* slider, Text* clicks, Text* value) {
        _button = button;
        _slider = slider;
        // Counting in the handler rather than beside the timed press makes pointer clicks count
        // too.
        button->OnClick.Subscribe(this, [this, clicks] { clicks->text = "Clicks: " + std::to_string(++_clicks); });
        slider->OnValueChanged.Subscribe(
            this, [value](float v) { value->text = "Value: " + std::to_string(static_cast<int>(v)); });
    }
    void OnFrame() override {
        _time += GetWorld().GetTime().DeltaTime();
        // Sweeps 0 to 100 around 50, the range the page gives the slider; one full sweep there and
        // back takes about 4.2 seconds.
        if (_slider) _slider->SetValue(50.0f + 50.0f * std::sin(_time * 1.5f));
        // Presses on the frame in which the time passes a whole second: going from 2.95 to 3.01,
        // the floor rises from 2 to 3. A long frame that passes several seconds still gives one
        // press.
        if (_button && std::floor(_time) > std::floor(_time - GetWorld().GetTime().DeltaTime())) _button->Press();
    }

private:
    // Null until Wire() has run; OnFrame() then leaves the control alone.
    Button* _button = nullptr;
    Slider* _slider = nullptr;
    float _time = 0;
    int _clicks = 0;
};

} // namespace

void AddUiGalleryPages(platform::Gallery& gallery) {
    gallery.Add(CaptionedPage(
        "UI canvas", "a panel with text, a button pressed every second and a slider sweeping its range",
        [](Scene& scene) {
            World& world = scene.GetWorld();
            Node* root = world.CreateNode("Canvas", scene);
            root->AddComponent<Canvas>();
            Node* panel = Rect(world, "Panel", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -60}, {1000, 620});
            Fill(panel, {250, 236, 205, 255});
            Node* header = Rect(world, "Header", panel, {0, 1}, {1, 1}, {0, -65}, {0, 130});
            Fill(header, {245, 160, 60, 255});
            Label(world, header, "Canvas", 72);

            Node* buttonNode = Rect(world, "Button", panel, {0.5f, 0.5f}, {0.5f, 0.5f}, {-220, 40}, {380, 130});
            Fill(buttonNode, {80, 190, 90, 255});
            auto* button = buttonNode->AddComponent<Button>();
            Label(world, buttonNode, "Press", 60);
            Node* clicksNode = Rect(world, "Clicks", panel, {0.5f, 0.5f}, {0.5f, 0.5f}, {220, 40}, {380, 130});
            Text* clicks = Label(world, clicksNode, "Clicks: 0", 54);
            clicks->color = {70, 60, 50, 255};

            Node* sliderNode = Rect(world, "Slider", panel, {0.5f, 0.5f}, {0.5f, 0.5f}, {-100, -170}, {600, 36});
            Fill(sliderNode, {190, 175, 150, 255});
            Node* fill = Rect(world, "Fill", sliderNode, {0, 0}, {0.5f, 1}, {}, {});
            // The fill lies over the slider's bar and must not catch the pointer meant for the
            // slider.
            Fill(fill, {90, 170, 230, 255})->raycastTarget = false;
            Node* handle = Rect(world, "Handle", sliderNode, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {70, 70});
            Fill(handle, {40, 110, 190, 255});
            auto* slider = sliderNode->AddComponent<Slider>();
            slider->fillRect = fill->GetComponent<RectTransform>();
            slider->handleRect = handle->GetComponent<RectTransform>();
            slider->SetRange(0, 100);
            // Whole values mean the cast to int in the value text drops nothing.
            slider->SetWholeNumbers(true);
            Node* valueNode = Rect(world, "Value", panel, {0.5f, 0.5f}, {0.5f, 0.5f}, {330, -170}, {300, 80});
            Text* value = Label(world, valueNode, "Value: 0", 54);
            value->color = {70, 60, 50, 255};

            root->AddComponent<UiDriver>()->Wire(button, slider, clicks, value);
        }));
}
