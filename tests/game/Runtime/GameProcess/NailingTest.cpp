// Nailing through the real game in a closed room: taps on crates, the level's budget, the wallet's
// extra nails, the purchase window, the plank, pullers and a half turn of the room.
#include "PuzzleRoom.h"

#include "Code/Runtime/Components/ObjectNailComponent.h"

#include "engine/assets/TemplateInstantiator.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/UiSystem.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace puzzletest;
using Tamblor::Code::Runtime::Components::ObjectNailComponent;

namespace {

struct Nailing : PuzzleRoom {
    void SetUp() override {
        // Five crates resting on the floor, A to E from the left.
        json objects = json::array();
        for (int i = 0; i < 5; ++i) objects.push_back(At(i + 1, "Crate", 2.0f + 2 * i, 8, Kind("Red")));
        Play(objects);
    }
    engine::Node* Crate(int i) { return Find("Map/Crates")->Child(static_cast<size_t>(i)); }
    ObjectNailComponent* Nail(int i) { return Crate(i)->GetComponent<ObjectNailComponent>(); }
    engine::Vec2 Pos(engine::Node* n) { return n->Position().XY(); }
    int StoredExtraNails() {
        auto record = nlohmann::json::parse(platform.preferences->Get("PlayerProgress").value_or(""), nullptr, false);
        return record.is_object() ? record["LevelProgress"]["_extraNails"].get<int>() : -1;
    }
    void WaitForNailing() {
        RunFrames(
            static_cast<int>((ObjectNailComponent::NAIL_ANIM_DELAY + ObjectNailComponent::NAIL_ANIM_TIME) / 0.02f) + 2);
    }
};

} // namespace

TEST_F(Nailing, TapsSpendTheBudgetThenExtraNailsThenOpenThePurchaseWindowOneNailingAtATime) {
    ASSERT_EQ(Balance().NailsCount(), 3);
    Wallet().AddExtraNails(1);
    std::vector<int> totals;
    Balance().OnObjectNailed.Subscribe(&totals, [&](int32_t total) { totals.push_back(total); });

    // A crate in the air is refused; nothing is spent.
    engine::assets::InstantiateOptions high;
    high.scene = &world.ActiveScene();
    high.position = {4.5f, 1.5f, 0}; // clear of walls and ceiling
    engine::Node* falling =
        engine::assets::TemplateInstantiator::Instantiate(world, *game->Templates().Get("Level/Crate/Blue"), high);
    RunFrames(3);
    Tap(Pos(falling));
    EXPECT_FALSE(falling->GetComponent<ObjectNailComponent>()->Nailed());
    EXPECT_EQ(Balance().NailsCount(), 3);

    struct Case {
        int crate;
        bool nailed;
        int nailsLeft, extraNails;
        bool purchaseWindow;
    };
    const Case cases[] = {
        {0, true, 2, 1, false}, // the level's budget first
        {1, true, 1, 1, false}, {2, true, 0, 1, false},
        {3, true, 0, 0, false}, // then the wallet's extra nail, saved at once
        {4, false, 0, 0, true}, // then nothing: the purchase window opens and nothing changes
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("crate " + std::to_string(c.crate));
        Tap(Pos(Crate(c.crate)));
        if (c.nailed && c.crate + 1 < 5) {
            // During the 0.5 s of this nailing every other tap is refused.
            Tap(Pos(Crate(c.crate + 1)));
            EXPECT_FALSE(Nail(c.crate + 1)->Nailed());
        }
        WaitForNailing();
        EXPECT_EQ(Nail(c.crate)->Nailed(), c.nailed);
        EXPECT_EQ(Balance().NailsCount(), c.nailsLeft);
        EXPECT_EQ(Wallet().ExtraNails(), c.extraNails);
        EXPECT_EQ(StoredExtraNails(), c.extraNails);
        EXPECT_EQ(Window<Tamblor::Code::UI::Windows::Purchase::PurchaseWindow>() != nullptr, c.purchaseWindow);
    }
    EXPECT_EQ(totals, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(Balance().LastNailedObject(), (std::vector<ObjectNailComponent*>{Nail(0), Nail(1), Nail(2), Nail(3)}));
    engine::Node* plank = Nail(0)->NailPlank();
    ASSERT_NE(plank, nullptr);
    EXPECT_TRUE(plank->IsActiveInHierarchy());
    EXPECT_NEAR(plank->LocalScale().x, 1.0f, 1e-4f);
}

TEST_F(Nailing, NailedCratesStayPutThroughAHalfTurnAndPullersUndoTheLatestNailingFirst) {
    Wallet().AddPullers(2);
    for (int i : {0, 2}) {
        Nail(i)->TryNailing();
        WaitForNailing();
        ASSERT_TRUE(Nail(i)->Nailed());
    }
    std::vector<engine::Vec2> before;
    for (int i = 0; i < 5; ++i) before.push_back(RoomPoint(Pos(Crate(i))));

    Rotator().RotateToAngle({0, 0, 180}, 36); // a half turn in 5.4 s
    RunFrames(400);
    ASSERT_NEAR(std::abs(engine::DeltaAngle(0, Rotator().GetNode().Rotation())), 180.0f, 0.5f);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE("crate " + std::to_string(i));
        const float moved = (RoomPoint(Pos(Crate(i))) - before[static_cast<size_t>(i)]).Length();
        if (i == 0 || i == 2)
            EXPECT_LT(moved, 0.05f) << "nailed: it stays where it was in the room";
        else
            EXPECT_GT(moved, 5.0f) << "loose: it fell onto the ceiling";
    }

    // Pullers: the latest nailing first; the crate falls at once, the plank shrinks after the delay.
    Balance().LastNailedObject().back()->RemoveNail();
    EXPECT_FALSE(Nail(2)->Nailed());
    EXPECT_EQ(Balance().LastNailedObject(), (std::vector<ObjectNailComponent*>{Nail(0)}));
    EXPECT_EQ(Balance().TotalNailedObjects(), 1);
    EXPECT_EQ(Wallet().GetNailPullers(), 1);
    RunFrames(15);
    EXPECT_TRUE(Nail(2)->NailPlank()->IsActiveInHierarchy()) << "0.4 s delay, then 0.2 s of shrinking";
    EXPECT_GT((RoomPoint(Pos(Crate(2))) - before[2]).Length(), 0.1f) << "free to fall at once";
    RunFrames(25);
    EXPECT_FALSE(Nail(2)->NailPlank()->IsActiveInHierarchy());
    EXPECT_EQ(Balance().CurrentNailingObject(), nullptr);
}

TEST_F(Nailing, APressOnAWindowOverACrateIsNoTapOnTheCrate) {
    engine::Node* pause =
        Service<Services::UIFactory::IUIFactory>().CreateWindow(Tamblor::Code::Infrastructure::Data::WindowID::Pause);
    ASSERT_NE(pause, nullptr);
    RunFrames(2);
    ASSERT_TRUE(world.GetSystem<engine::ui::UiSystem>()->IsPointerOverUi(
        world.GetSystem<engine::render::RenderSystem>()->GetCamera().WorldToScreen(Pos(Crate(0)))))
        << "the pause window covers the crate";
    Tap(Pos(Crate(0)));
    WaitForNailing();
    EXPECT_FALSE(Nail(0)->Nailed());
    EXPECT_EQ(Balance().NailsCount(), 3);
}
