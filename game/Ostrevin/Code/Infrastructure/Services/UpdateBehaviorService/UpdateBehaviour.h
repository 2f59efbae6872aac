/*
 * Passes the engine's component callbacks on to objects that are not components themselves. A
 * subscriber hands in a token and a handler, the handler is stored in one of three events, and the
 * matching engine callback raises that event. The three lists are independent, so a token used for
 * both frame and late-frame updates has to be unsubscribed from each.
 */
#pragma once
#include "Ostrevin/Code/Infrastructure/Services/UpdateBehaviorService/IUpdateBehaviourService.h"

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Ostrevin::Code::Infrastructure::Services::UpdateBehaviorService {

/// The hub, a component of the project context: raises FrameEvent every frame, PhysicsStepEvent every
/// physics step and LateFrameEvent after every frame update, each only when someone listens.
class UpdateBehaviour final : public engine::Component, public IUpdateBehaviourService {
public:
    engine::Event<> FrameEvent;
    engine::Event<> PhysicsStepEvent;
    engine::Event<> LateFrameEvent;

    // The handler is moved into the event under the token. Whatever it captures must stay alive
    // until UnsubscribeFrameEvent is called with that same token.
    void SubscribeFrameEvent(const void* token, std::function<void()> handler) override {
        FrameEvent.Subscribe(token, std::move(handler));
    }
    void UnsubscribeFrameEvent(const void* token) override { FrameEvent.Unsubscribe(token); }
    void SubscribePhysicsStepEvent(const void* token, std::function<void()> handler) override {
        PhysicsStepEvent.Subscribe(token, std::move(handler));
    }
    void UnsubscribePhysicsStepEvent(const void* token) override { PhysicsStepEvent.Unsubscribe(token); }
    void SubscribeLateFrameEvent(const void* token, std::function<void()> handler) override {
        LateFrameEvent.Subscribe(token, std::move(handler));
    }
    void UnsubscribeLateFrameEvent(const void* token) override { LateFrameEvent.Unsubscribe(token); }

    // Runs the frame handlers inside this component's own update, so they run only while the
    // engine updates this component.
    void OnFrame() override { FrameEvent.Raise(); }
    void OnPhysicsStep() override { PhysicsStepEvent.Raise(); }
    void OnAfterFrame() override { LateFrameEvent.Raise(); }
};

} // namespace Ostrevin::Code::Infrastructure::Services::UpdateBehaviorService
