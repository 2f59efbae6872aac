/*
 * Builds a small UI world for tests to derive from, driven by hand one frame at a time. Synthetic
 * events go into the input system, which the UI system reads when `Frame` ticks the world. Member
 * order matters: the world comes first, then the input system that the UI system and the synthetic
 * input are both built on.
 */
#pragma once
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/input/SyntheticInput.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

#include <gtest/gtest.h>

// A world with input and UI, a 1920x1080 screen and one canvas.
struct UiTestScene : ::testing::Test {
    engine::World world;
    engine::input::InputSystem& input = world.AddSystem<engine::input::InputSystem>(engine::SystemOrder::Input);
    engine::ui::UiSystem& ui = world.AddSystem<engine::ui::UiSystem>(engine::SystemOrder::Ui, &input);
    engine::input::SyntheticInput synth{input};
    engine::Node* canvasNode = nullptr;
    engine::ui::Canvas* canvas = nullptr;

    UiTestScene() {
        SetScreen(1920, 1080);
        canvasNode = world.CreateNode("Canvas");
        canvas = canvasNode->AddComponent<engine::ui::Canvas>();
    }
    void SetScreen(int w, int h) { input.SetScreen({w, h, 1}); }
    void Frame() { world.Tick(1.0f / 60.0f); }

    /// A centred rectangle of the given size at an offset from its parent's centre (canvas units).
    engine::Node* Rect(const char* name, engine::Vec2 offset, engine::Vec2 size, engine::Node* parent = nullptr) {
        // Without a parent the node goes under the canvas.
        engine::Node* n = world.CreateNode(name, parent ? parent : canvasNode);
        auto* rt = n->AddComponent<engine::ui::RectTransform>();
        rt->anchoredPosition = offset;
        rt->sizeDelta = size;
        return n;
    }
    // Press and release are both sent before the single tick, so the UI has to handle a whole
    // click within one frame.
    void Click(engine::Vec2 screen) {
        synth.MouseButton(screen, true);
        synth.MouseButton(screen, false);
        Frame();
    }
};
