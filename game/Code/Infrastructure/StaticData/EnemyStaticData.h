/*
 * Holds one record of enemy tuning whose single fields only GameStaticDataReader, as a friend, can
 * set; other code reads them through getters or copies the whole record. A value the reader cannot
 * use keeps the default given here.
 */
#pragma once
#include <string>

namespace Tamblor::Code::Infrastructure::StaticData {

/// The enemy template (resource path) and the tuning handed to every enemy.
class EnemyStaticData {
public:
    const std::string& EnemyTemplate() const { return _enemyTemplate; }
    float EnemySpeed() const { return _enemySpeed; }
    float EnemySmoothTime() const { return _enemySmoothTime; }
    float EdgeWaitingDelay() const { return _edgeWaitingDelay; }
    float AttackRadius() const { return _attackRadius; }
    float AttackDelay() const { return _attackDelay; }
    float AttackCooldown() const { return _attackCooldown; }

    bool operator==(const EnemyStaticData&) const = default;

private:
    friend class GameStaticDataReader;
    // Stays empty until the reader finds a usable path.
    std::string _enemyTemplate;
    float _enemySpeed = 3.0f;
    float _enemySmoothTime = 0.05f;
    float _edgeWaitingDelay = 1.0f;
    float _attackRadius = 0.75f;
    float _attackDelay = 0.25f;
    float _attackCooldown = 1.0f;
};

} // namespace Tamblor::Code::Infrastructure::StaticData
