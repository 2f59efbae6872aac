/*
 * Builds a gallery of three small pages in a bare world and turns them by key events and by ticks.
 * Each page's setup creates one node named after it, so finding that node in the active scene
 * proves which setup ran.
 */
#include "engine/core/World.h"
#include "engine/platform/Gallery.h"

#include <SDL.h>
#include <gtest/gtest.h>

using namespace engine;
using namespace engine::platform;

namespace {

Gallery& MakeGallery(World& world) {
    auto& gallery = world.AddSystem<Gallery>(SystemOrder::Ui);
    for (const char* name : {"First", "Second", "Third"})
        gallery.Add({name, "shows " + std::string(name),
                     [name](Scene& scene) { scene.GetWorld().CreateNode(std::string(name) + " node", scene); }});
    return gallery;
}

// Searches the loaded scenes, not just the active one, so a scene left behind after a page turn is
// noticed.
bool HasScene(World& world, const std::string& name) {
    for (auto& s : world.Scenes())
        if (s->Name() == name) return true;
    return false;
}

SDL_Event Key(SDL_Keycode key) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    return e;
}

} // namespace

TEST(Gallery, EachPageGetsItsOwnSceneAndThePreviousOneIsUnloaded) {
    World world;
    Gallery& gallery = MakeGallery(world);
    gallery.Open(0);
    EXPECT_EQ(world.ActiveScene().Name(), "Gallery: First");
    ASSERT_NE(world.ActiveScene().Find("First node"), nullptr);
    world.Tick(1.0f / 60);

    gallery.HandleSdlEvent(Key(SDLK_LEFT)); // wraps to the last page
    EXPECT_EQ(gallery.CurrentIndex(), 2);
    EXPECT_NE(world.ActiveScene().Find("Third node"), nullptr);
    // The old scene is looked for after a tick, so unloading may be put off until then.
    world.Tick(1.0f / 60);
    EXPECT_FALSE(HasScene(world, "Gallery: First"));

    gallery.HandleSdlEvent(Key(SDLK_RIGHT));
    EXPECT_EQ(gallery.CurrentIndex(), 0);
    gallery.HandleSdlEvent(Key(SDLK_a)); // other keys leave the page alone
    EXPECT_EQ(gallery.CurrentIndex(), 0);
}

TEST(Gallery, AutoAdvanceRunsOnRealTimeEvenWhenGameTimeStands) {
    World world;
    Gallery& gallery = MakeGallery(world);
    gallery.SetAutoAdvance(1.0f);
    gallery.Open(0);
    world.GetTime().SetTimeScale(0);
    for (int i = 0; i < 59; ++i) world.Tick(1.0f / 60);
    EXPECT_EQ(gallery.CurrentIndex(), 0);
    // 59 ticks make about 0.983 s, short of the 1 s limit. The extra 0.0001 s keeps rounding in
    // the sum from leaving the 60th tick just below it.
    world.Tick(1.0f / 60 + 1e-4f);
    EXPECT_EQ(gallery.CurrentIndex(), 1);
}
