/*
 * Holds the rotation tuning with non-zero defaults that stand when the content gives no usable
 * value; only GameStaticDataReader can set single fields, and other code reads them through
 * getters.
 */
#pragma once
#include <cstdint>

namespace Tamblor::Code::Infrastructure::StaticData {

/// Tuning of the level's rotation.
class MapRotatorStaticData {
public:
    float RotateTime() const { return _rotateTime; }
    int32_t RotateStep() const { return _rotateStep; }
    float FinalizedRotationDuration() const { return _finalizedRotationDuration; }
    float VelocityCalcTimePeriod() const { return _velocityCalcTimePeriod; }

    bool operator==(const MapRotatorStaticData&) const = default;

private:
    friend class GameStaticDataReader;
    float _rotateTime = 0.15f;
    int32_t _rotateStep = 5;
    float _finalizedRotationDuration = 0.8f;
    float _velocityCalcTimePeriod = 0.1f;
};

} // namespace Tamblor::Code::Infrastructure::StaticData
