#pragma once
// The real game played in a small room of its own (tests/fixtures/levels/BuilderRoom.tmj): 12 x 10 tiles,
// walls all round, the builder spawned at the left on the floor, a red crate in the middle and the exit
// door at the right. World units: the floor's top is at y -4, the ceiling at 4, the inner wall faces at x -5
// and 5.
#include "support/PlayedRoom.h"

#include "Code/Infrastructure/Services/SceneContext/ISceneContextService.h"
#include "Code/Runtime/Components/GroundCheckComponent.h"
#include "Code/Runtime/Components/KillableObjectComponent.h"
#include "Code/Runtime/Components/Movement/MirrorComponent.h"
#include "Code/Runtime/Components/MovementComponent.h"
#include "Code/Runtime/Components/NormalDetectorComponent.h"
#include "Code/Runtime/Components/PlayerAnimatorComponent.h"
#include "Code/Runtime/Components/WallCheckComponent.h"
#include "Code/Runtime/Environment/MapRotator.h"
#include "Code/Runtime/Player/PlayerCharacter.h"
#include "Code/Runtime/Player/StateMachine/BasicMovementState.h"
#include "Code/Runtime/Player/StateMachine/PlayerStateMachine.h"
#include "Input/PlayerInput.h"

#include "engine/assets/TemplateInstantiator.h"
#include "engine/physics/Rigidbody2D.h"

#include <filesystem>
#include <memory>
#include <string>

namespace buildertest {

using namespace Tamblor::Code;
using Runtime::Components::CharacterAnimatorComponent;
using AnimationName = Infrastructure::Data::CharacterAnimationName;

inline constexpr float FLOOR_TOP = -4.0f;
inline constexpr float STANDING_Y = FLOOR_TOP + 0.6f;
/// Open floor at the left of the room, clear of the crate and the door.
inline constexpr float OPEN_X = -3.5f;

class BuilderRoom : public testing_support::PlayedRoom {
protected:
    /// The map of tests/fixtures/levels played, without its extension.
    virtual std::string RoomName() const { return "BuilderRoom"; }

    void SetUp() override {
        const std::string room = RoomName();
        std::filesystem::copy_file(TAMBLOR_TEST_FIXTURES_DIR "/levels/" + room + ".tmj",
                                   Content() / ("levels/" + room + ".tmj"));
        PlayLevel(room);
        if (HasFatalFailure()) return;
        ASSERT_NE(Player(), nullptr);
        RunFrames(30); // he lands from his spawn height
    }
    Runtime::Player::PlayerCharacter* Player() { return Context().PlayerCharacter(); }
    engine::Node& Builder() { return Player()->GetNode(); }
    template <class T> T* Part() { return Builder().GetComponent<T>(); }
    engine::physics::Rigidbody2D& Body() { return *Part<engine::physics::Rigidbody2D>(); }
    Runtime::Player::StateMachine::BasicMovementState& Basic() {
        auto* machine = static_cast<Runtime::Player::StateMachine::PlayerStateMachine*>(Player()->GetStateMachine());
        return *machine->GetState<Runtime::Player::StateMachine::BasicMovementState>();
    }
    Tamblor::Input::PlayerInput& PlayerInput() {
        return game->ProjectContainer().Resolve<Tamblor::Input::PlayerInput>();
    }
    Runtime::Environment::MapRotator& Rotator() { return *Context().MapRotator(); }
    engine::input::SyntheticInput& Keys() { return Input(); }
    engine::Node* Crate() { return Find("Map/Crates")->Child(0); }

    /// Puts him at rest at (x, y), upright unless told, and lets one frame pass.
    void PlaceBuilder(float x, float y = STANDING_Y, float rotation = 0) {
        Body().SetPosition({x, y});
        Body().SetRotation(rotation);
        Body().SetVelocity({0, 0});
        RunFrames(1);
    }
    /// A template of the content, made in the level at a world position.
    engine::Node* Make(const std::string& templateName, engine::Vec2 at) {
        engine::assets::TemplatePtr made = game->Templates().Get(templateName);
        if (!made) return nullptr;
        engine::assets::InstantiateOptions options;
        options.scene = &world.ActiveScene();
        options.position = engine::Vec3(at);
        return engine::assets::TemplateInstantiator::Instantiate(world, *made, options);
    }
};

} // namespace buildertest
