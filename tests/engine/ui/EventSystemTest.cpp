/*
 * Feeds made-up touch and mouse input into a UI scene and checks which components react, in what
 * order and at which positions. The fixture's synth queues input and Frame() lets the scene handle
 * it, so several events may share one frame and still have to be handled one by one. Results are
 * read from click counters, from a component that logs its pointer events as text, or from a
 * direct raycast. Rectangles are placed from the centre of the screen, which is at 960, 540.
 */
#include "support/UiTestScene.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Slider.h"

#include <string>
#include <vector>

using namespace engine;
using namespace engine::ui;

namespace {

// Implements the pointer interfaces and turns each event into one text line, so a test can compare
// a whole gesture with a list of strings.
struct Recorder : Component,
                  PointerDownHandler,
                  PointerUpHandler,
                  PointerClickHandler,
                  PointerEnterHandler,
                  PointerExitHandler,
                  DragHandler {
    // Not owned: the test that adds the component supplies the vector.
    std::vector<std::string>* log;
    explicit Recorder(std::vector<std::string>* l) : log(l) {}
    void Put(const char* what, const PointerEvent& e) {
        // The cast drops fractions, giving entries such as "down@900,500".
        log->push_back(std::string(what) + "@" + std::to_string(int(e.position.x)) + "," +
                       std::to_string(int(e.position.y)));
    }
    void OnPointerDown(const PointerEvent& e) override { Put("down", e); }
    void OnPointerUp(const PointerEvent& e) override { Put("up", e); }
    void OnPointerClick(const PointerEvent& e) override { Put("click", e); }
    void OnPointerEnter(const PointerEvent& e) override { Put("enter", e); }
    void OnPointerExit(const PointerEvent& e) override { Put("exit", e); }
    void OnBeginDrag(const PointerEvent& e) override { Put("begin", e); }
    void OnDrag(const PointerEvent& e) override { Put("drag", e); }
    void OnEndDrag(const PointerEvent& e) override { Put("end", e); }
};

} // namespace

TEST_F(UiTestScene, ClickReachesTheTopmostInteractableButtonOnly) {
    // Two overlapping buttons: "top" is later in the hierarchy, so drawn and hit over "bottom".
    Node* bottomNode = Rect("bottom", {0, 0}, {400, 200});
    bottomNode->AddComponent<Image>();
    auto* bottom = bottomNode->AddComponent<Button>();
    Node* topNode = Rect("top", {150, 0}, {400, 200});
    topNode->AddComponent<Image>();
    auto* top = topNode->AddComponent<Button>();
    Node* label = Rect("label", {0, 0}, {300, 100}, topNode); // a raycast-target child bubbles up to its button
    label->AddComponent<Image>();
    int bottomClicks = 0, topClicks = 0;
    bottom->OnClick.Subscribe(&bottomClicks, [&] { ++bottomClicks; });
    top->OnClick.Subscribe(&topClicks, [&] { ++topClicks; });
    Frame();

    // bottom spans x 760 to 1160 and top 910 to 1310, so 1000 lies in both and 800 only in bottom.
    // The label starts at 960, so a click at 1000 lands on it first and has to travel up to top.
    const Vec2 overlap{1000, 540}, bottomOnly{800, 540}, outside{100, 100};
    struct Step {
        const char* what;
        std::function<void()> setup;
        Vec2 at;
        int bottom, top;
    } steps[] = {
        {"overlap hits the top one", [] {}, overlap, 0, 1},
        {"the bottom one alone", [] {}, bottomOnly, 1, 0},
        {"empty screen", [] {}, outside, 0, 0},
        {"a non-interactable top still swallows", [&] { top->interactable = false; }, overlap, 0, 0},
        {"a group that lets rays through", [&] { topNode->AddComponent<CanvasGroup>()->blocksRaycasts = false; },
         overlap, 1, 0},
        {"a group that forbids interaction", [&] { bottomNode->AddComponent<CanvasGroup>()->interactable = false; },
         bottomOnly, 0, 0},
    };
    // Setups are not undone, so the order of the steps matters: top is still non-interactable when
    // its group begins to let rays through, and the click then reaches bottom.
    for (auto& s : steps) {
        bottomClicks = topClicks = 0;
        s.setup();
        Click(s.at);
        EXPECT_EQ(bottomClicks, s.bottom) << s.what;
        EXPECT_EQ(topClicks, s.top) << s.what;
    }
}

TEST_F(UiTestScene, ReleasingElsewhereIsNoClick) {
    Node* n = Rect("b", {0, 0}, {200, 200});
    n->AddComponent<Image>();
    auto* button = n->AddComponent<Button>();
    int clicks = 0;
    button->OnClick.Subscribe(&clicks, [&] { ++clicks; });
    Frame();
    synth.TouchDown(1, {960, 540});
    Frame();
    // The button ends at x 1060, so the finger leaves it before the release. The button must also
    // drop its pressed state.
    synth.TouchMove(1, {1500, 540});
    synth.TouchUp(1, {1500, 540});
    Frame();
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(button->CurrentState(), Button::State::Normal);
}

TEST_F(UiTestScene, DragEventsArriveInOrderWithPositions) {
    std::vector<std::string> log;
    Node* n = Rect("pad", {0, 0}, {600, 600});
    n->AddComponent<Image>();
    n->AddComponent<Recorder>(&log);
    Frame();
    synth.TouchDown(1, {900, 500});
    Frame();
    synth.TouchMove(1, {905, 500}); // under the drag threshold
    // 30 pixels from the press, which is past the threshold. The drag begins at this position, not
    // at the point of the press, and its first drag event follows at once.
    synth.TouchMove(1, {930, 500});
    Frame();
    synth.TouchMove(1, {960, 520});
    synth.TouchUp(1, {960, 520});
    Frame();
    // The release is still on the pad, so a click comes even after a drag, between "up" and "end".
    // A lifted touch no longer hovers, hence the closing "exit".
    std::vector<std::string> expected{"enter@900,500", "down@900,500",  "begin@930,500", "drag@930,500", "drag@960,520",
                                      "up@960,520",    "click@960,520", "end@960,520",   "exit@960,520"};
    EXPECT_EQ(log, expected);
}

TEST_F(UiTestScene, RaycastPaddingChangesTheHitArea) {
    Node* n = Rect("target", {0, 0}, {100, 100}); // spans 910..1010 x 490..590 on screen
    auto* image = n->AddComponent<Image>();
    Frame();
    // Padding moves the edges inwards, and a negative value moves them outwards. With -50 the x
    // range is 860 to 1060, which takes in 1040 but not 1070; with 20 it is 930 to 990 and loses
    // 915. A bottom of -60 moves the lower edge from 590 to 650.
    struct Case {
        RaycastPadding padding;
        Vec2 at;
        bool hit;
    } cases[] = {
        {{}, {960, 540}, true},
        {{}, {1040, 540}, false},
        {{-50, -50, -50, -50}, {1040, 540}, true}, // negative padding enlarges
        {{-50, -50, -50, -50}, {1070, 540}, false},
        {{0, -60, 0, 0}, {960, 640}, true}, // bottom padding grows downwards only
        {{0, -60, 0, 0}, {960, 440}, false},
        {{0, 0, 0, -60}, {960, 440}, true},    // top, with a y-down screen
        {{20, 20, 20, 20}, {915, 540}, false}, // positive padding shrinks
    };
    for (auto& c : cases) {
        // No Frame() follows, so the raycast has to use the new padding immediately.
        image->raycastPadding = c.padding;
        EXPECT_EQ(ui.Raycast(c.at) == n, c.hit) << c.at.x << "," << c.at.y;
    }
}

TEST_F(UiTestScene, HoverEntersAndExitsWithTheMouse) {
    std::vector<std::string> log;
    Node* n = Rect("h", {0, 0}, {200, 200});
    n->AddComponent<Image>();
    n->AddComponent<Recorder>(&log);
    Frame();
    synth.MouseMove({960, 540});
    // Still inside the rectangle, so this second move must not log another "enter".
    synth.MouseMove({970, 540});
    synth.MouseMove({10, 10});
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"enter@960,540", "exit@10,10"}));
}

TEST_F(UiTestScene, SliderFollowsThePointerInWholeNumbers) {
    Node* n = Rect("slider", {0, 0}, {1000, 40}); // 460..1460 on screen
    n->AddComponent<Image>();
    Node* fill = Rect("fill", {0, 0}, {0, 0}, n);
    auto* slider = n->AddComponent<Slider>();
    slider->fillRect = fill->GetComponent<RectTransform>();
    slider->SetRange(0, 10);
    slider->SetWholeNumbers(true);
    std::vector<float> values;
    // Subscribed after the range and rounding are set, so the list holds only the changes made
    // below.
    slider->OnValueChanged.Subscribe(&values, [&](float v) { values.push_back(v); });
    Frame();
    synth.MouseButton({560, 540}, true); // 10 % in
    Frame();
    synth.MouseMove({590, 540});  // 13 %: still 1 once rounded... begins a drag
    synth.MouseMove({1010, 540}); // 55 % -> 6 (rounded)
    synth.MouseMove({2000, 540}); // past the end clamps
    synth.MouseButton({2000, 540}, false);
    Frame();
    // The value is the distance from 460 over 1000, times 10. The move to 590 gives 1.3, which
    // rounds to the current 1 and sends no event; 2000 lies past the end and gives 10.
    EXPECT_EQ(values, (std::vector<float>{1, 6, 10}));
    // The fill's right anchor is the value as a share of the range: 10 of 10 is 1.
    EXPECT_FLOAT_EQ(fill->GetComponent<RectTransform>()->anchorMax.x, 1.0f);
    // Rounding also applies to values set from code: 3.4 becomes 3.
    slider->SetValueWithoutNotify(3.4f);
    EXPECT_EQ(slider->Value(), 3.0f);
    // Below the range, so it is clamped to 0, and listeners receive the clamped value.
    slider->SetValue(-5);
    EXPECT_EQ(values.back(), 0.0f);
    slider->interactable = false;
    // The far right end of the track; with interactable off the value must stay at 0.
    Click({1460, 540});
    EXPECT_EQ(slider->Value(), 0.0f);
}
