#include "Code/Infrastructure/DI/Installers/SceneContextInstaller.h"

namespace Tamblor::Code::Infrastructure::DI::Installers {

void SceneContextInstaller::InstallBindings(engine::di::Container& /*container*/) {}

} // namespace Tamblor::Code::Infrastructure::DI::Installers
