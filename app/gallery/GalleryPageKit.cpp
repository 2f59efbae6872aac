/*
 * Holds the parts the gallery pages share: the page wrapper, camera framing, a solid ground and a
 * spinner. CaptionedPage wraps a page's own build function, so that opening the page first resets
 * the camera, then adds the caption and then builds the contents.
 */
#include "gallery/GalleryPageKit.h"

#include "gallery/GalleryDrawables.h"

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/RenderSystem.h"

using namespace engine;

namespace {
/// Units shown top to bottom when a page frames nothing itself.
constexpr float VIEW_HEIGHT = 10.0f;
/// The physics layer content gives the level's ground: everything that moves meets it.
constexpr int GROUND_LAYER = 1;
} // namespace

platform::GalleryPage CaptionedPage(std::string name, std::string description, std::function<void(Scene&)> build) {
    platform::GalleryPage page{name, description, {}};
    page.build = [name, description, build = std::move(build)](Scene& scene) {
        // Pages share one camera, so each resets what the page before may have framed. This comes
        // before build, which lets a FrameView call there win.
        if (auto* render = scene.GetWorld().GetSystem<render::RenderSystem>()) {
            render->GetCamera().SetCenter({0, 0});
            render->GetCamera().SetViewHeight(VIEW_HEIGHT);
        }
        scene.GetWorld().CreateNode("Caption", scene)->AddComponent<GalleryCaption>(name, description);
        build(scene);
    };
    return page;
}

void FrameView(Scene& scene, const render::RectF& worldRect) {
    if (auto* render = scene.GetWorld().GetSystem<render::RenderSystem>()) render->GetCamera().Frame(worldRect);
}

Node* AddGround(Scene& scene, Vec2 at, Vec2 size, Node* parent, render::Color color) {
    World& world = scene.GetWorld();
    Node* ground = parent ? world.CreateNode("Ground", parent) : world.CreateNode("Ground", scene);
    // This is a world position, so a ground under a parent still lands at `at` and not at an
    // offset from the parent.
    ground->SetPosition(Vec3(at));
    ground->SetLocalScale({size.x, size.y, 1}); // draws the outline; colliders keep their own size
    ground->AddComponent<GalleryShape>(color);
    auto* box = ground->AddComponent<physics::BoxCollider>();
    box->SetSize(size);
    box->SetLayer(GROUND_LAYER);
    return ground;
}

void GallerySpinner::OnFrame() {
    // Scaling by the frame's time keeps the speed the same at any frame rate: 45 degrees per
    // second is 0.75 degrees in a frame of 1/60 s.
    GetNode().SetLocalRotation(GetNode().LocalRotation() + _speed * GetWorld().GetTime().DeltaTime());
}
