#include "engine/core/Object.h"

#include <atomic>

namespace engine {
namespace {
std::atomic<uint64_t> nextInstanceId{1};
}

Object::Object() : _anchor(std::make_shared<ObjectAnchor>()), _instanceId(nextInstanceId++) {
    _anchor->target = this;
    _anchor->generation = static_cast<uint32_t>(_instanceId);
}

Object::~Object() {
    _anchor->target = nullptr;
    _anchor->generation = 0;
}

} // namespace engine
