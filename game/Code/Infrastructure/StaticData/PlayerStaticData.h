/*
 * Holds the player's template path and movement tuning, readable through getters, while only
 * GameStaticDataReader can set single fields.
 */
#pragma once
#include <string>

namespace Tamblor::Code::Infrastructure::StaticData {

/// The player character's template (resource path) and movement tuning.
class PlayerStaticData {
public:
    const std::string& PlayerTemplate() const { return _playerTemplate; }
    float PlayerMovementSpeed() const { return _playerMovementSpeed; }
    float MovementSmoothRate() const { return _movementSmoothRate; }
    float JumpStrength() const { return _jumpStrength; }

    bool operator==(const PlayerStaticData&) const = default;

private:
    friend class GameStaticDataReader;
    std::string _playerTemplate;
    // The three movement values start at 0, unlike the enemy's, so the content has to supply them.
    float _playerMovementSpeed = 0;
    float _movementSmoothRate = 0;
    float _jumpStrength = 0;
};

} // namespace Tamblor::Code::Infrastructure::StaticData
