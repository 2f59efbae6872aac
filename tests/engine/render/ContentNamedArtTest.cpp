/*
 * Follows names written in content files to the objects they stand for. An atlas and a controller
 * are loaded and handed to the render and animation systems, a template naming them is
 * instantiated, and the finished nodes are inspected without a single tick. The systems get their
 * sources and the registry its component types before the template is created, since names are
 * looked up during creation. Unknown names must leave a usable node and a warning.
 */
#include "support/TempContent.h"

#include "engine/animation/AnimationComponents.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/AnimatorController.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/TemplateInstantiator.h"
#include "engine/assets/TemplateLibrary.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureAtlas.h"
#include "engine/render/TileMapRenderer.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace engine;

TEST(ContentNamedArt, TemplatesNameSpritesTilesAndControllersThatAreFoundWhenCreated) {
    assettest::TempContent content;
    // Just the start of a PNG, its signature and the size 48 by 16, with no picture data. The
    // width fits the three 16-pixel sprites side by side.
    const unsigned char png[24] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13,
                                   'I',  'H', 'D', 'R', 0,    0,    0,    48,   0, 0, 0, 16};
    // The unnamed stream closes at the end of this statement, so the file is complete before the
    // atlas is loaded.
    std::ofstream(content.dir / "a.png", std::ios::binary).write(reinterpret_cast<const char*>(png), sizeof png);
    content.Write("a.json", R"({"pixelsPerUnit": 16, "pages": [{"scale": 1, "image": "a.png"}],
        "sprites": {"f0": {"x": 0, "y": 0, "w": 16, "h": 16}, "f1": {"x": 16, "y": 0, "w": 16, "h": 16},
                    "f2": {"x": 32, "y": 0, "w": 16, "h": 16}}})");
    // The checks below reach the four children by position: Still is 0, Walker 1, Floor 2 and Lost
    // 3.
    content.Write("templates/Thing.json", R"({"name": "Thing", "children": [
        {"name": "Still", "components": [{"type": "SpriteRenderer", "fields": {"_sprite": "f1", "_sortingOrder": 7, "_flipX": true}}]},
        {"name": "Walker", "components": [{"type": "SpriteRenderer"}, {"type": "Animator", "fields": {"_controller": "walk"}}]},
        {"name": "Floor", "components": [{"type": "TileMapRenderer", "fields": {"_tiles": ["f0", "f2"]}}]},
        {"name": "Lost", "components": [{"type": "SpriteRenderer", "fields": {"_sprite": "nope"}},
                                        {"type": "Animator", "fields": {"_controller": "nobody"}}]}]})");

    render::NullRenderer renderer;
    std::string error;
    auto atlas = render::TextureAtlas::Load(renderer, (content.dir / "a.json").string(), 1, error);
    ASSERT_TRUE(atlas) << error;
    auto walk = animation::AnimatorController::Parse(
        R"({"layers": [{"states": [{"name": "Walk", "frames": ["f2", "f0"], "fps": 4}]}]})", "walk", error);
    ASSERT_TRUE(walk) << error;

    World world;
    auto& rs = world.AddSystem<render::RenderSystem>(SystemOrder::Render, renderer);
    // Captures the atlas by reference and the animation system gets a plain pointer to it. The
    // atlas is declared before the world, so it is destroyed after it.
    rs.SetSpriteSource([&](std::string_view name) { return atlas->Find(name); });
    auto& animation = world.AddSystem<animation::AnimationSystem>(SystemOrder::Animation);
    // Any name but "walk" gives null, which is how "nobody" ends up unknown.
    animation.SetContent([&](const std::string& name) { return name == "walk" ? walk : nullptr; }, atlas.get());

    assets::ComponentRegistry registry;
    render::RegisterRenderComponents(registry);
    animation::RegisterAnimationComponents(registry);
    assets::ContentRoot root(content.dir);
    assets::TemplateLibrary templates(root, registry, "templates");
    auto thing = templates.Get("Thing");
    ASSERT_TRUE(thing);
    // Starts after loading, so the warnings found below come from creating the nodes.
    LogCapture log;
    Node* made = assets::TemplateInstantiator::Instantiate(world, *thing);
    ASSERT_NE(made, nullptr);

    auto* still = made->Child(0)->GetComponent<render::SpriteRenderer>();
    EXPECT_EQ(still->GetSprite().name, "f1");
    EXPECT_EQ(still->SortingOrder(), 7);
    EXPECT_TRUE(still->FlipX());
    // Walker's template names no sprite, so "f2" can only come from the controller, whose frames
    // begin with it.
    EXPECT_EQ(made->Child(1)->GetComponent<render::SpriteRenderer>()->GetSprite().name,
              "f2"); // the animator's first frame
    const auto& tiles = made->Child(2)->GetComponent<render::TileMapRenderer>()->TileSet();
    ASSERT_EQ(tiles.size(), 2u);
    EXPECT_EQ(tiles[1].name, "f2");
    // A missing sprite does not stop creation: the component exists and holds an invalid sprite.
    EXPECT_FALSE(made->Child(3)->GetComponent<render::SpriteRenderer>()->GetSprite().IsValid());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Thing/Lost") && log.Contains(LogLevel::Warning, "'nope'"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "'nobody'"));
}
