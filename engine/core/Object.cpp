/*
 * Gives every object its own id and an anchor, whose target is nulled when the object dies.
 */
#include "engine/core/Object.h"

#include <atomic>

namespace engine {
namespace {
std::atomic<uint64_t> nextInstanceId{1};
}

Object::Object() : _anchor(std::make_shared<ObjectAnchor>()), _instanceId(nextInstanceId++) { _anchor->target = this; }

Object::~Object() { _anchor->target = nullptr; }

} // namespace engine
