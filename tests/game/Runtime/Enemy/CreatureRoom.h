#pragma once
// A test room played through the real game: the map is loaded by the level-loading state, which spawns
// the builder and the enemies through the characters factory, as in a shipped level.
#include "game/Level/AsciiRoom.h"

#include "Code/Infrastructure/Services/PlayerFactory/ICharactersFactory.h"
#include "Code/Runtime/Components/KillableObjectComponent.h"
#include "Code/Runtime/Enemy/EnemyCharacter.h"
#include "Code/Runtime/Player/PlayerCharacter.h"

#include "engine/assets/TemplateInstantiator.h"
#include "engine/assets/TemplateLibrary.h"
#include "engine/physics/Rigidbody2D.h"

namespace leveltest {

struct CreatureRoom : LevelFixture {
    using LevelFixture::RunFrames;
    std::vector<std::string> rows;

    int Width() const { return static_cast<int>(rows.front().size()); }
    int Height() const { return static_cast<int>(rows.size()); }
    engine::Vec2 Tile(int column, int row) const { return TileCentre(Width(), Height(), column, row); }

    /// Writes the room, boots, and plays it until the level-loading state has spawned the characters.
    void Play(const std::string& name, std::vector<std::string> room, json objects) {
        rows = std::move(room);
        WriteMap(name, AsciiRoom(rows, {{"Objects", std::move(objects)}}));
        Start();
        RunFrames(1); // the boot asks for the saved level; asking now replaces it
        game->StartLevel(name);
        for (int i = 0; i < 600 && !Spawned(); ++i) RunFrames(1);
        ASSERT_TRUE(Spawned()) << "the room " << name << " never finished loading";
    }
    bool Spawned() {
        engine::Node* characters = Find("Map/Characters");
        return characters && world.ActiveScene().Name() != "BootstrapScene" && characters->ChildCount() > 0;
    }
    std::vector<engine::Node*> Enemies() {
        std::vector<engine::Node*> out;
        if (engine::Node* characters = Find("Map/Characters"))
            for (auto& c : characters->Children())
                if (c->Name() == "Enemy") out.push_back(c.get());
        return out;
    }
    Tamblor::Code::Runtime::Player::PlayerCharacter* Player() { return Context().PlayerCharacter(); }
    engine::Node* Spawn(const std::string& templateName, engine::Vec2 at, engine::Node* parent = nullptr) {
        auto& templates = game->ProjectContainer().Resolve<engine::assets::TemplateLibrary>();
        auto found = templates.Get(templateName);
        if (!found) return nullptr;
        engine::assets::InstantiateOptions options;
        options.parent = parent ? parent : Find("Map/Props");
        options.position = engine::Vec3{at.x, at.y, 0};
        return engine::assets::TemplateInstantiator::Instantiate(world, *found, options);
    }
    static engine::physics::Rigidbody2D& Body(engine::Node* n) {
        return *n->GetComponent<engine::physics::Rigidbody2D>();
    }
    static void Teleport(engine::Node* n, engine::Vec2 at) {
        Body(n).SetPosition(at);
        Body(n).SetVelocity({0, 0});
    }
};

} // namespace leveltest
