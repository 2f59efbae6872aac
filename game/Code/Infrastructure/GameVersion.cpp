/*
 * Holds the game's name and version as fixed text literals.
 */
#include "Code/Infrastructure/GameVersion.h"

namespace Tamblor::Code::Infrastructure {

const char* GameName() { return "Tamblor"; }
const char* GameVersion() { return "0.1.0"; }

} // namespace Tamblor::Code::Infrastructure
