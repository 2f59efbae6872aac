#pragma once
#include <cstdint>
#include <string>
#include <utility>

namespace Tamblor::Code::Runtime::Components {

/// A nail was pulled with a puller: the session, how many pulls so far, the level time (as text) and
/// the crate.
struct NailRemovedEvent {
    NailRemovedEvent(int32_t sessionNumber, int32_t totalRemoves, std::string levelTime, std::string boxName)
        : SessionNumber(sessionNumber), NailedBoxes(totalRemoves), LevelTime(std::move(levelTime)),
          BoxName(std::move(boxName)) {}
    int32_t SessionNumber;
    int32_t NailedBoxes;
    std::string LevelTime;
    std::string BoxName;
};

} // namespace Tamblor::Code::Runtime::Components
