/*
 * Spawns characters in a fixed sequence: look up the template named in the static data,
 * instantiate it, hand its components their values, then move it under the map rotator. An
 * unusable template ends the sequence with nullptr. A missing rotator does not: the character is
 * still returned, only without its new parent.
 */
#include "Code/Infrastructure/Services/PlayerFactory/CharactersFactory.h"

#include "Code/Runtime/Components/MovementComponent.h"
#include "Code/Runtime/EnemyCharacter/EnemyAttackComponent.h"
#include "Code/Runtime/EnemyCharacter/PlatformPatrollingComponent.h"
#include "Code/Runtime/Environment/MapRotator.h"
#include "Code/Runtime/Player/PlayerCharacter.h"

#include "engine/core/Log.h"

namespace Tamblor::Code::Infrastructure::Services::PlayerFactory {

CharactersFactory::CharactersFactory(StaticData::IStaticDataService& staticDataService,
                                     InjectingFactory::IInjectingFactory& injectingFactory,
                                     SceneContext::ISceneContextService& sceneContextService,
                                     engine::assets::TemplateLibrary& templates)
    : _staticDataService(&staticDataService), _injectingFactory(&injectingFactory),
      _sceneContextService(&sceneContextService), _templates(&templates) {}

// `field` serves only the log message, pointing whoever edits the static data at the entry to
// correct.
engine::assets::TemplatePtr CharactersFactory::LoadTemplate(const std::string& name, const char* field) {
    engine::assets::TemplatePtr found = _templates->Get(name);
    if (!found) engine::Log::Error("GameStaticData: {} '{}' cannot be used; nothing is spawned", field, name);
    return found;
}

Runtime::Player::PlayerCharacter* CharactersFactory::CreatePlayer(engine::Vec2 position) {
    const auto& data = _staticDataService->GetPlayerStaticData();
    auto playerTemplate = LoadTemplate(data.PlayerTemplate(), "_playerTemplate");
    if (!playerTemplate) return nullptr;
    // z is 0 whatever the spawn point's depth, so the character sorts with the level.
    auto* player = _injectingFactory->Instantiate<Runtime::Player::PlayerCharacter>(
        *playerTemplate, engine::Vec3{position.x, position.y, 0}, 0.0f, nullptr);
    if (!player) {
        engine::Log::Error("GameStaticData: _playerTemplate '{}' has no PlayerCharacter at its root; no builder is "
                           "spawned",
                           data.PlayerTemplate());
        return nullptr;
    }
    player->Init(data);
    SetupParent(player->GetNode());
    return player;
}

engine::Node* CharactersFactory::CreateEnemy(engine::Vec3 position) {
    const auto& data = _staticDataService->GetEnemyStaticData();
    auto enemyTemplate = LoadTemplate(data.EnemyTemplate(), "_enemyTemplate");
    if (!enemyTemplate) return nullptr;
    // Made without a pose, so the enemy keeps its template's rotation, unlike the player, which is
    // given rotation 0.
    engine::Node* enemy = _injectingFactory->Instantiate(*enemyTemplate);
    if (!enemy) return nullptr;
    // Must come before SetupParent, which preserves the world pose the enemy has at that moment.
    enemy->SetPosition(position);
    // Movement and patrolling are optional: an enemy template without either component is set up
    // without a message. Only a missing attack component is logged, and even then the enemy is
    // returned.
    if (auto* movement = enemy->GetComponent<Runtime::Components::MovementComponent>())
        movement->Init(data.EnemySpeed(), data.EnemySmoothTime());
    if (auto* patrol = enemy->GetComponent<Runtime::EnemyCharacter::PlatformPatrollingComponent>())
        patrol->Init(data.EdgeWaitingDelay());
    if (auto* attack = enemy->GetComponent<Runtime::EnemyCharacter::EnemyAttackComponent>())
        attack->Init(data.AttackRadius(), data.AttackDelay(), data.AttackCooldown());
    else
        engine::Log::Warning("GameStaticData: _enemyTemplate '{}' has no EnemyAttackComponent; the enemy never attacks",
                             data.EnemyTemplate());
    SetupParent(*enemy);
    return enemy;
}

void CharactersFactory::SetupParent(engine::Node& character) {
    auto* rotator = _sceneContextService->MapRotator();
    // Either the rotator or its characters parent may be missing, and both cases end in the same
    // warning. The character then stays where it was instantiated and does not turn with the
    // level.
    engine::Node* parent = rotator ? rotator->CharactersParent() : nullptr;
    if (!parent) {
        engine::Log::Warning("Map Rotator isn't setup correctly");
        return;
    }
    character.SetParent(parent, true);
}

} // namespace Tamblor::Code::Infrastructure::Services::PlayerFactory
