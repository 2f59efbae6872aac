/*
 * Builds a fixed demo level in a World out of hard-coded positions and reports through ArtScene
 * what it managed to place. BuildArtScene sets up the camera, loads the atlas and the animators,
 * and then adds nodes through Place and Animate, which note used sprite names in shown and failed
 * lookups in problems. The atlas has to be loaded before either helper runs, since both use it.
 * The HUD is not made of nodes but drawn by a screen pass. Animators and that pass keep working
 * from the atlas owned by ArtScene, so the ArtScene must live as long as frames are drawn.
 */
#pragma once
// A level-like scene that shows every picture of the atlas: used by the art_scene tool for a screenshot
// and by the render benchmark as a full level. Header-only so the benchmark can use it as it is.
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorLibrary.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureAtlas.h"
#include "engine/render/TileMapRenderer.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace tools {

struct ArtScene {
    std::unique_ptr<engine::render::TextureAtlas> atlas;
    engine::animation::AnimatorLibrary animators;
    // Stays null until BuildArtScene has loaded the atlas. The background and the HUD are not
    // below this node, so turning it leaves them where they are.
    engine::Node* level = nullptr;     // the part that turns
    // A set, because one sprite can be placed several times or belong to several animation states.
    // Callers compare it with the atlas names to find pictures left out.
    std::set<std::string> shown;       // sprite names placed in the scene
    // Entries here do not stop the build; BuildArtScene still returns true with some of them
    // present.
    std::vector<std::string> problems; // missing sprites, animators or states
};

namespace detail {

// Position and scale are local to the parent; a null parent is used for the background, which
// stands outside the level. A sprite missing from the atlas still gives a node with a renderer,
// only without a picture, so callers can use the result either way.
inline engine::Node* Place(engine::World& w, ArtScene& s, engine::Node* parent, const std::string& sprite,
                           engine::Vec2 at, int order = 10, float scale = 1.0f) {
    engine::Node* n = w.CreateNode(sprite, parent);
    n->SetLocalPosition({at.x, at.y, 0});
    n->SetLocalScale({scale, scale, 1});
    auto* r = n->AddComponent<engine::render::SpriteRenderer>();
    r->SetSortingOrder(order);
    if (const auto* sp = s.atlas->Find(sprite)) {
        r->SetSprite(*sp);
        s.shown.insert(sprite);
    } else {
        s.problems.push_back("no sprite " + sprite);
    }
    return n;
}

inline engine::Node* Animate(engine::World& w, ArtScene& s, engine::Node* parent, const std::string& controller,
                             const std::string& state, engine::Vec2 at, float startTime = 0, int order = 20,
                             bool mirror = false) {
    engine::Node* n = w.CreateNode(controller + ":" + state, parent);
    n->SetLocalPosition({at.x, at.y, 0});
    n->SetLocalScale({mirror ? -1.0f : 1.0f, 1, 1});
    n->AddComponent<engine::render::SpriteRenderer>()->SetSortingOrder(order);
    // Added before the controller is looked up, so the node returned early for an unknown
    // controller has an Animator too. The open door below relies on that when it calls
    // GetComponent on the result.
    auto* a = n->AddComponent<engine::animation::Animator>();
    auto c = s.animators.Find(controller);
    if (!c) {
        s.problems.push_back("no animator " + controller);
        return n;
    }
    a->SetController(c, s.atlas.get());
    // Every frame of the state counts as shown, though a single screenshot catches just one of
    // them. Only layer 0 is searched, so a controller needs at least one layer, and an unknown
    // state adds nothing.
    for (auto& st : c->Layers()[0].states)
        if (st.name == state)
            for (auto& f : st.frames) s.shown.insert(f);
    a->Play(state, -1, startTime);
    // Whether Play found the state is read back from the animator: if the current state's hash
    // differs from that of the requested name, the state is reported as a problem.
    if (a->GetCurrentStateInfo().nameHash != engine::animation::StringToHash(state))
        s.problems.push_back("no state " + controller + "/" + state);
    return n;
}

} // namespace detail

/// Builds the scene in the world's active scene. The view is 30 x 16.875 units (one unit = 64 pixels at
/// 1920 x 1080). False with the reason when the atlas cannot be loaded.
inline bool BuildArtScene(engine::World& world, engine::render::RenderSystem& rs, const std::string& contentDir,
                          const std::string& generatedDir, ArtScene& s, std::string& error) {
    using engine::Vec2;
    using namespace engine::render;
    // The camera comes first because the atlas scale is chosen from its PixelsPerUnit, which
    // depends on output size and framed area. With 1920 pixels across 30 units that is 64. The
    // framed height follows from the aspect: 30 * 9 / 16 = 16.875.
    Camera& cam = rs.GetCamera();
    cam.SetAspect(16.0f / 9.0f);
    cam.SetOutputSize(rs.GetRenderer().OutputWidth(), rs.GetRenderer().OutputHeight());
    cam.Frame({0, 0, 30, 16.875f});
    s.atlas = TextureAtlas::Load(rs.GetRenderer(), generatedDir + "/art/atlas.json",
                                 TextureAtlas::ChooseScale(cam.PixelsPerUnit(), 64), error);
    // The only failure that ends the build. No node has been created yet, and error holds the
    // reason from Load.
    if (!s.atlas) return false;
    s.animators.LoadFolder(contentDir + "/animators");
    for (auto& e : s.animators.Errors().All()) s.problems.push_back(e.ToString());

    // The background stays put while the level turns in front of it.
    detail::Place(world, s, nullptr, "background", {15, 8.4375f}, -100, 4.0f);

    engine::Node* level = world.CreateNode("Level");
    // The level's origin is the centre of the view, so turning the node spins everything around
    // the middle of the picture. The ground map is shifted back by the same amount, which puts its
    // own origin at world (0, 0).
    level->SetLocalPosition({15, 8.4375f, 0});
    s.level = level;
    engine::Node* map = world.CreateNode("Ground", level);
    map->SetLocalPosition({-15, -8.4375f, 0});
    auto* tiles = map->AddComponent<TileMapRenderer>();
    std::vector<Sprite> set;
    for (const char* t : {"tile_ground", "tile_wall", "tile_steel", "tile_hazard"}) {
        if (const auto* sp = s.atlas->Find(t)) {
            set.push_back(*sp);
            s.shown.insert(t);
        } else {
            // An empty sprite keeps the place of a missing tile, because cells refer to tiles by
            // position in this list: 0 ground, 1 wall, 2 steel, 3 hazard. Without it, a missing
            // wall would turn steel into index 1.
            set.emplace_back();
            s.problems.push_back(std::string("no tile ") + t);
        }
    }
    tiles->SetTileSet(set);
    std::vector<TileCell> cells;
    for (int c = 0; c < 30; ++c)
        for (int r = 0; r < 2; ++r) cells.push_back({c, r, 0});
    for (int r = 2; r < 15; ++r) {
        cells.push_back({0, r, 1});
        cells.push_back({29, r, 1});
    }
    // Shelf rows and the heights used further down belong together: steel is row 7 and its goose
    // is placed at y 8.5, hazard is row 10 with the hammer at 11.5. Moving a row means moving what
    // stands on it.
    for (int c = 3; c < 12; ++c) cells.push_back({c, 7, 2});
    for (int c = 16; c < 27; ++c) cells.push_back({c, 10, 3});
    for (int c = 20; c < 28; ++c) cells.push_back({c, 5, 0});
    tiles->SetCells(cells);

    // Lets the calls below use view coordinates although the nodes are children of the centred
    // level. For example (2, 3) becomes (-13, -5.4375), and adding the level's position (15,
    // 8.4375) gives (2, 3) again.
    auto at = [](float x, float y) { return Vec2{x - 15, y - 8.4375f}; };
    auto place = [&](const std::string& sprite, float x, float y, int order = 10) {
        return detail::Place(world, s, level, sprite, at(x, y), order);
    };
    auto animate = [&](const std::string& c, const std::string& st, float x, float y, float t = 0,
                       bool mirror = false) {
        return detail::Animate(world, s, level, c, st, at(x, y), t, 20, mirror);
    };

    // Ground floor: doors, the builder pushing crates, the concrete corner and the rival.
    animate("door", "Closed", 2.0f, 3.0f);
    animate("door", "Open", 3.7f, 3.0f, 0.3f)
        ->GetComponent<engine::animation::Animator>()
        ->SetBool("ExitAvalible", true);
    animate("character", "Idle", 5.4f, 2.75f);
    animate("character", "Run", 6.8f, 2.75f, 0.25f);
    animate("character", "Push", 8.3f, 2.75f, 0.3f);
    place("crate_red", 9.4f, 2.5f);
    place("crate_blue", 10.4f, 2.5f);
    place("crate_green", 11.4f, 2.5f);
    // Same position as the green crate; order 12 against the crate's 10 puts the plank in front.
    place("nail_plank", 11.4f, 2.5f, 12);
    place("crate_yellow", 12.4f, 2.5f);
    place("crate_purple", 12.4f, 3.5f);
    animate("character", "Nail", 13.7f, 2.75f, 0.5f);
    animate("mixer", "Idle", 16.2f, 3.0f);
    place("concrete_lump", 17.6f, 4.3f);
    animate("concrete_pool", "Idle", 19.0f, 2.25f);
    place("concrete_set", 20.5f, 2.5f);
    animate("character", "Concrete", 21.6f, 2.75f);
    animate("enemy", "Concrete", 22.8f, 2.75f, 0, true);
    animate("enemy", "Idle", 24.2f, 2.75f, 0, true);
    animate("enemy", "Attack", 25.5f, 2.75f, 0.5f, true);
    animate("enemy", "Die", 14.9f, 8.6f, 0.9f, true);

    // Steel shelf: the blueprint and a goose.
    float bx = 3.6f;
    // The five land at x 3.6, 4.65, 5.7, 6.75 and 7.8, short of the goose at 9.4.
    for (const char* kind : {"red", "blue", "green", "yellow", "purple"}) {
        place(std::string("blueprint_") + kind, bx, 8.5f, 5);
        bx += 1.05f;
    }
    animate("goose", "Idle", 9.4f, 8.5f);
    animate("character", "Landing", 10.9f, 8.75f, 0.1f);
    animate("character", "Die", 25.9f, 11.6f, 0.9f);

    // Hazard shelf: heavy tools, a tool breaking, pickups and a running rival.
    place("tool_hammer", 16.6f, 11.5f);
    place("tool_wrench", 17.7f, 11.25f);
    place("tool_anvil", 18.8f, 11.375f);
    animate("tool_break", "Play", 19.9f, 11.5f, 0.4f);
    animate("star", "Idle", 21.0f, 11.45f);
    animate("coin", "Idle", 22.0f, 11.35f);
    animate("enemy", "Run", 23.6f, 11.75f, 0, true);

    // Right shelf: geese tumbling, a falling rival and dust.
    animate("goose", "Slide", 21.0f, 6.45f);
    animate("goose", "Roll", 22.5f, 6.5f, 0.25f);
    animate("goose", "Landing", 24.0f, 6.5f);
    animate("dust", "Play", 25.2f, 6.35f, 0.3f);
    animate("enemy", "Fall", 26.6f, 7.4f);

    // In the air: the builder jumping, falling, sliding and rolling; loose pickups.
    animate("character", "Jump", 14.6f, 6.2f, 0.5f);
    animate("character", "Fall", 12.9f, 11.0f);
    animate("character", "Slide", 5.2f, 9.0f);
    animate("character", "Roll", 7.4f, 9.3f, 0.3f);
    animate("character", "Attack", 2.4f, 8.75f, 0.5f);
    animate("star", "Idle", 9.0f, 13.2f, 0.5f);
    animate("coin", "Idle", 10.2f, 13.2f, 0.5f);
    // The coins share one state but start at 0, 0.5 and 0.2, so they are not in step.
    animate("coin", "Idle", 11.2f, 13.2f, 0.2f);

    // The HUD, drawn over the level in output pixels.
    const TextureAtlas* atlas = s.atlas.get();
    // The draw callback does not touch shown, so its icons are entered by hand. An icon added to
    // the pass needs its name here too, or art_scene lists it as not shown.
    for (const char* icon : {"icon_star", "icon_coin", "icon_nail", "icon_puller", "icon_restart", "icon_settings",
                             "icon_home", "icon_skip", "ui_wheel"})
        s.shown.insert(icon);
    rs.AddScreenPass(0, [atlas, &rs](Renderer& r) {
        const Camera& c = rs.GetCamera();
        RectF vp = c.Viewport();
        // Offsets and sizes all go through k, so the layout follows the viewport. At a height of
        // 540, k is 0.5 and the star icon at (24, 20) with size 80 is drawn at (12, 10) with size
        // 40.
        float k = vp.h / 1080.0f; // HUD laid out for 1080 lines
        auto icon = [&](const char* name, float x, float y, float size) {
            if (const Sprite* sp = atlas->Find(name))
                r.DrawSprite(*sp, {vp.x + x * k, vp.y + y * k, size * k, size * k});
        };
        auto label = [&](const std::string& text, float x, float y, float size, TextAlign align = TextAlign::Left) {
            // The dark, shifted copy goes first so that the white text covers it and leaves only a
            // shadow.
            r.DrawText(text, size * k, {vp.x + (x + 2) * k, vp.y + (y + 3) * k}, {35, 38, 58, 200}, align);
            r.DrawText(text, size * k, {vp.x + x * k, vp.y + y * k}, {255, 255, 255, 255}, align);
        };
        icon("icon_star", 24, 20, 80);
        label("2/3", 110, 38, 38);
        icon("icon_coin", 220, 20, 80);
        label("125", 306, 38, 38);
        icon("icon_nail", 24, 116, 80);
        label("x3", 110, 134, 38);
        icon("icon_puller", 220, 116, 80);
        label("x1", 306, 134, 38);
        label("Level 1", 960, 26, 52, TextAlign::Center);
        icon("icon_restart", 1530, 20, 80);
        icon("icon_settings", 1620, 20, 80);
        icon("icon_home", 1710, 20, 80);
        icon("icon_skip", 1800, 20, 80);
        icon("ui_wheel", 1640, 780, 256);
    });
    return true;
}

} // namespace tools
