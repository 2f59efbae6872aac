#pragma once
#include <functional>

namespace Ostrevin::Code::Infrastructure::Services::UpdateBehaviorService {

/// A hub of per-frame, per-physics-step and after-frame callbacks for objects that are not components.
/// Handlers are keyed by a token the subscriber owns (usually `this`).
class IUpdateBehaviourService {
public:
    virtual ~IUpdateBehaviourService() = default;
    virtual void SubscribeFrameEvent(const void* token, std::function<void()> handler) = 0;
    virtual void UnsubscribeFrameEvent(const void* token) = 0;
    virtual void SubscribePhysicsStepEvent(const void* token, std::function<void()> handler) = 0;
    virtual void UnsubscribePhysicsStepEvent(const void* token) = 0;
    virtual void SubscribeLateFrameEvent(const void* token, std::function<void()> handler) = 0;
    virtual void UnsubscribeLateFrameEvent(const void* token) = 0;
};

} // namespace Ostrevin::Code::Infrastructure::Services::UpdateBehaviorService
