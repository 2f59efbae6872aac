#pragma once
#include "Code/Infrastructure/Services/RoutineRunner/IRoutineRunner.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/di/Installer.h"

#include <memory>

namespace Ostrevin::Code::Infrastructure::Services::UpdateBehaviorService {
class UpdateBehaviour;
}
namespace Tamblor::Code::Infrastructure::Services {
namespace Analytics {
class ILevelDataService;
class IAnalyticsEventHandler;
} // namespace Analytics
namespace Sound {
class SoundService;
}
namespace ProjectData {
class ProjectDataService;
}
namespace SceneLoaderService {
class SceneLoader;
}
} // namespace Tamblor::Code::Infrastructure::Services

namespace Tamblor::Code::Infrastructure::DI::Installers {

/// Fills the project container. A component of the project context; its fields name the context's own
/// components that are bound as they are. It also runs timed routines for objects that are not
/// components. Every binding is single and, unless bound from an instance, made on first request.
///
/// The platform facilities (preference store, device information, content, world, input system) are
/// bound by whoever builds the project container, before this runs.
class ProjectContextInstaller final : public engine::Component,
                                      public engine::di::IInstaller,
                                      public Services::RoutineRunner::IRoutineRunner {
public:
    ProjectContextInstaller();
    ~ProjectContextInstaller() override;

    void InstallBindings(engine::di::Container& container) override;

    engine::routine::RoutineHandle StartRoutine(engine::routine::Routine routine) override;
    void StopRoutine(const engine::routine::RoutineHandle& routine) override;

    static void DescribeFields(engine::assets::ComponentType<ProjectContextInstaller>& type);

private:
    void BindServices(engine::di::Container& container);
    void BindFactories(engine::di::Container& container);
    void BindGameStateMachine(engine::di::Container& container);
    // Logs a content field left empty; true when it is set.
    bool Check(const void* field, const char* name, const char* contract) const;

    Ostrevin::Code::Infrastructure::Services::UpdateBehaviorService::UpdateBehaviour* _updateBehaviour = nullptr;
    Services::Sound::SoundService* _soundService = nullptr;
    Services::SceneLoaderService::SceneLoader* _sceneLoader = nullptr;
    Services::Analytics::ILevelDataService* _levelData = nullptr;
    Services::Analytics::IAnalyticsEventHandler* _analyticsEventHandler = nullptr;
    Services::ProjectData::ProjectDataService* _projectDataService = nullptr;
};

} // namespace Tamblor::Code::Infrastructure::DI::Installers
