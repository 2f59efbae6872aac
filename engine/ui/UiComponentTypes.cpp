/*
 * Connects names used in content to the members of the UI components, so that these can be filled
 * from data. The two value parsers stand above the registrations because an explicit
 * specialisation must be declared before its first use. Fields are bound as member pointers, so
 * setters do not run, and a component that needs consistent values has to put them in order itself
 * when created.
 */
#include "engine/ui/UiComponentTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace engine::assets {

// Both failures return nullopt, but only a string in the wrong form is reported from here.
template <> struct ValueParser<render::Color> {
    static constexpr bool SUPPORTED = true;
    static std::optional<render::Color> Parse(const JsonCursor& c) {
        auto text = c.AsString();
        if (!text) return std::nullopt;
        render::Color color;
        if (!render::Color::Parse(text->c_str(), color)) {
            c.Fail("a colour is \"#rrggbb\" or \"#rrggbbaa\"");
            return std::nullopt;
        }
        return color;
    }
};

// The array order follows the member order of RaycastPadding, which is filled by position.
// Reordering that struct would silently change what existing content means. For example, [10, 0,
// 20, 0] moves the left edge in by 10 and the right edge by 20.
template <> struct ValueParser<ui::RaycastPadding> {
    static constexpr bool SUPPORTED = true;
    static std::optional<ui::RaycastPadding> Parse(const JsonCursor& c) {
        auto v = ValueParser<std::vector<float>>::Parse(c);
        if (!v) return std::nullopt;
        if (v->size() != 4) {
            c.Fail("raycast padding is [left, bottom, right, top]");
            return std::nullopt;
        }
        return ui::RaycastPadding{(*v)[0], (*v)[1], (*v)[2], (*v)[3]};
    }
};

} // namespace engine::assets

namespace engine::ui {

// Being a member of Slider gives this function access to the private value fields. They are bound
// without Constrain, so a reversed range or a value outside it can stand until Slider::OnCreated
// repairs it.
void Slider::DescribeFields(assets::ComponentType<Slider>& type) {
    type.Field("minValue", &Slider::_min)
        .Field("maxValue", &Slider::_max)
        .Field("wholeNumbers", &Slider::_wholeNumbers)
        .Field("value", &Slider::_value)
        .Field("interactable", &Slider::interactable)
        .Field("fillRect", &Slider::fillRect)
        .Field("handleRect", &Slider::handleRect);
}

// The quoted names are what content refers to, so renaming one breaks content that uses it, while
// a C++ member can be renamed freely.
void RegisterUiComponents(assets::ComponentRegistry& registry) {
    registry.Register<RectTransform>("RectTransform")
        .Field("anchorMin", &RectTransform::anchorMin)
        .Field("anchorMax", &RectTransform::anchorMax)
        .Field("pivot", &RectTransform::pivot)
        .Field("anchoredPosition", &RectTransform::anchoredPosition)
        .Field("sizeDelta", &RectTransform::sizeDelta);
    registry.Register<Canvas>("Canvas")
        .Field("referenceResolution", &Canvas::referenceResolution)
        .Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight)
        .Field("sortingOrder", &Canvas::sortingOrder);
    registry.Register<CanvasGroup>("CanvasGroup")
        .Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
    // The content field "sprite" fills spriteName, and Image::OnCreated turns that name into the
    // actual sprite. The casts are needed because a pointer to an inherited member has the type of
    // the base class, here Graphic, and not of Image.
    registry.Register<Image>("Image")
        .Field("sprite", &Image::spriteName)
        .Field("color", static_cast<render::Color Image::*>(&Graphic::color))
        .Field("raycastTarget", static_cast<bool Image::*>(&Graphic::raycastTarget))
        .Field("raycastPadding", static_cast<RaycastPadding Image::*>(&Graphic::raycastPadding));
    // Labels start with raycastTarget off, so content has to switch it on for a label that should
    // take the pointer.
    registry.Register<Text>("Text")
        .Field("text", &Text::text)
        .Field("fontSize", &Text::fontSize)
        .Field("alignment", &Text::alignment,
               {{"Left", render::TextAlign::Left},
                {"Center", render::TextAlign::Center},
                {"Right", render::TextAlign::Right}})
        .Field("color", static_cast<render::Color Text::*>(&Graphic::color))
        .Field("raycastTarget", static_cast<bool Text::*>(&Graphic::raycastTarget));
    registry.Register<Button>("Button")
        .Field("interactable", &Button::interactable)
        .Field(
            "transition", &Button::transition,
            {{"None", Transition::None}, {"ColorTint", Transition::ColorTint}, {"SpriteSwap", Transition::SpriteSwap}})
        .Field("targetGraphic", &Button::targetGraphic);
    // No fields are chained here because the private ones cannot be named outside the class;
    // Slider::DescribeFields lists them.
    registry.Register<Slider>("Slider");
    // Has nothing to set, since its anchors are computed from the canvas.
    registry.Register<SafeArea>("SafeArea");
    // A columns value below one is accepted here and treated as one by Arrange.
    registry.Register<GridLayoutGroup>("GridLayoutGroup")
        .Field("cellSize", &GridLayoutGroup::cellSize)
        .Field("spacing", &GridLayoutGroup::spacing)
        .Field("columns", &GridLayoutGroup::columns);
}

} // namespace engine::ui
