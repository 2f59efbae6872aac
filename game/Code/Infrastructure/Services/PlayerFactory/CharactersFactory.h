/*
 * Declares the factory that turns template names from the static data into placed, initialised
 * characters. It combines four collaborators: static data for names and values, the template
 * library for lookup, the injecting factory for construction and the scene context for the
 * rotating parent.
 */
#pragma once
#include "Code/Infrastructure/Services/InjectingFactory/IInjectingFactory.h"
#include "Code/Infrastructure/Services/PlayerFactory/ICharactersFactory.h"
#include "Code/Infrastructure/Services/SceneContext/ISceneContextService.h"
#include "Code/Infrastructure/Services/StaticData/IStaticDataService.h"

#include "engine/assets/TemplateLibrary.h"
#include "engine/di/Inject.h"

namespace Tamblor::Code::Infrastructure::Services::PlayerFactory {

class CharactersFactory final : public ICharactersFactory {
public:
    using Inject = engine::di::Inject<StaticData::IStaticDataService&, InjectingFactory::IInjectingFactory&,
                                      SceneContext::ISceneContextService&, engine::assets::TemplateLibrary&>;
    // The parameters stand in the same order as the types listed in Inject; change both together.
    CharactersFactory(StaticData::IStaticDataService& staticDataService,
                      InjectingFactory::IInjectingFactory& injectingFactory,
                      SceneContext::ISceneContextService& sceneContextService,
                      engine::assets::TemplateLibrary& templates);

    Runtime::Player::PlayerCharacter* CreatePlayer(engine::Vec2 position) override;
    engine::Node* CreateEnemy(engine::Vec3 position) override;

private:
    // Returns a null pointer, after logging the field and the name, when the library has no usable
    // template.
    engine::assets::TemplatePtr LoadTemplate(const std::string& name, const char* field);
    /// Moves the character under the rotating level so it turns with it, keeping its world pose.
    void SetupParent(engine::Node& character);

    // None of the four is owned. They are taken from references, so they start non-null and must
    // outlive the factory.
    StaticData::IStaticDataService* _staticDataService;
    InjectingFactory::IInjectingFactory* _injectingFactory;
    SceneContext::ISceneContextService* _sceneContextService;
    engine::assets::TemplateLibrary* _templates;
};

} // namespace Tamblor::Code::Infrastructure::Services::PlayerFactory
