#include "support/UiTestScene.h"

#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectUtility.h"
#include "engine/ui/SafeArea.h"

using namespace engine;
using namespace engine::ui;

namespace {
// Screen-space box (y down) of a node's rectangle.
render::RectF ScreenBox(const UiTestScene& s, Node* n) {
    UiRect r = n->GetComponent<RectTransform>()->Rect();
    Vec2 a = s.canvas->UiToScreen(n->TransformPoint(r.Min())), b = s.canvas->UiToScreen(n->TransformPoint(r.Max()));
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}
void ExpectBox(render::RectF got, render::RectF want, const char* what) {
    EXPECT_NEAR(got.x, want.x, 0.5f) << what;
    EXPECT_NEAR(got.y, want.y, 0.5f) << what;
    EXPECT_NEAR(got.w, want.w, 0.5f) << what;
    EXPECT_NEAR(got.h, want.h, 0.5f) << what;
}
} // namespace

TEST_F(UiTestScene, AnchorsAndPivotPlaceRectanglesOnAnyScreen) {
    Node* corner = Rect("corner", {-20, -20}, {200, 100});
    auto* crt = corner->GetComponent<RectTransform>();
    crt->SetAnchors({1, 1}, {1, 1});
    crt->pivot = {1, 1};
    Node* stretched = Rect("panel", {}, {-100, -100});
    stretched->GetComponent<RectTransform>()->SetAnchors({0, 0}, {1, 1});
    Node* child = Rect("child", {0, 0}, {50, 50}, stretched);
    child->GetComponent<RectTransform>()->SetAnchors({0, 0}, {0, 0});

    struct Case {
        int w, h;
        float scale;
    } cases[] = {{1920, 1080, 1.0f}, {1280, 720, 2.0f / 3.0f}, {2340, 1080, 1.10397f}};
    for (auto& c : cases) {
        SetScreen(c.w, c.h);
        Frame();
        float s = c.scale;
        EXPECT_NEAR(canvas->ScaleFactor(), s, 1e-4f) << c.w;
        // Top-right corner, 20 units in from both edges.
        ExpectBox(ScreenBox(*this, corner), {c.w - 220 * s, 20 * s, 200 * s, 100 * s}, "corner");
        // The panel fills the screen less 50 units each side; its child sits on its bottom-left corner.
        ExpectBox(ScreenBox(*this, stretched), {50 * s, 50 * s, c.w - 100 * s, c.h - 100 * s}, "panel");
        ExpectBox(ScreenBox(*this, child), {25 * s, c.h - 75 * s, 50 * s, 50 * s}, "child");
    }
}

TEST_F(UiTestScene, SafeAreaKeepsContentOffTheNotch) {
    SetScreen(2340, 1080);
    ui.SetSafeArea({132, 0, 2340 - 264, 1059});
    Node* safe = Rect("safe", {}, {});
    safe->AddComponent<SafeArea>();
    Frame();
    ExpectBox(ScreenBox(*this, safe), {132, 0, 2076, 1059}, "safe area");
}

TEST_F(UiTestScene, ScreenPointsProjectOntoTurnedAndScaledRectangles) {
    Node* n = Rect("wheel", {200, 0}, {300, 300});
    n->SetLocalRotation(90);
    n->SetLocalScale({2, 2, 1});
    Frame();
    auto* rt = n->GetComponent<RectTransform>();
    Vec2 local;
    // 100 px right of the wheel's centre on screen is 50 units along its local -y (turned 90 degrees, scale 2).
    ASSERT_TRUE(ScreenPointToLocalPointInRectangle(*rt, {1160 + 100, 540}, local));
    EXPECT_NEAR(local.x, 0, 1e-3f);
    EXPECT_NEAR(local.y, -50, 1e-3f);
    Vec3 onPlane;
    ASSERT_TRUE(ScreenPointToWorldPointInRectangle(*rt, {1160, 540}, onPlane));
    EXPECT_NEAR(onPlane.x, 1160, 1e-3f);
    EXPECT_NEAR(onPlane.y, 540, 1e-3f);
    EXPECT_TRUE(RectangleContainsScreenPoint(*rt, {1160 + 290, 540}));
    EXPECT_FALSE(RectangleContainsScreenPoint(*rt, {1160 + 310, 540}));
    Node* loose = world.CreateNode("not on a canvas");
    auto* looseRt = loose->AddComponent<RectTransform>();
    EXPECT_FALSE(ScreenPointToLocalPointInRectangle(*looseRt, {0, 0}, local));
}

TEST(UiSystemLate, FindsCanvasesMadeBeforeIt) {
    World world;
    Node* root = world.CreateNode("UiRoot");
    root->AddComponent<Canvas>();
    world.Tick(1 / 60.0f);
    auto& ui = world.AddSystem<UiSystem>(SystemOrder::Ui);
    ui.SetScreenSize({1920, 1080});
    Node* n = world.CreateNode("button", root);
    n->AddComponent<RectTransform>()->sizeDelta = {100, 100};
    n->AddComponent<Image>();
    world.Tick(1 / 60.0f);
    EXPECT_EQ(ui.Raycast({960, 540}), n);
}

TEST_F(UiTestScene, AGridPlacesItsActiveChildrenInRowsCentredAndFollowsChangesInTheNextPass) {
    SetScreen(1920, 1080);
    Node* grid = Rect("grid", {}, {1000, 600});
    auto* layout = grid->AddComponent<GridLayoutGroup>();
    layout->cellSize = {100, 50};
    layout->spacing = {20, 10};
    layout->columns = 2;
    std::vector<Node*> cells;
    for (const char* name : {"a", "b", "c"}) cells.push_back(Rect(name, {999, 999}, {7, 7}, grid));
    Node* hidden = Rect("hidden", {}, {7, 7}, grid);
    hidden->SetActive(false);
    Frame();
    // Two columns of 100 with 20 between (220 wide), two rows of 50 with 10 between (110 high), centred
    // on the grid at the screen's centre (960, 540).
    ExpectBox(ScreenBox(*this, cells[0]), {850, 485, 100, 50}, "a");
    ExpectBox(ScreenBox(*this, cells[1]), {970, 485, 100, 50}, "b");
    ExpectBox(ScreenBox(*this, cells[2]), {850, 545, 100, 50}, "c");
    // A cell removed (and detached) leaves its place to the next one at the next pass.
    cells[0]->SetParent(nullptr);
    world.Destroy(cells[0]);
    Frame();
    ExpectBox(ScreenBox(*this, cells[1]), {850, 515, 100, 50}, "b moved up");
    ExpectBox(ScreenBox(*this, cells[2]), {970, 515, 100, 50}, "c beside it");
}
