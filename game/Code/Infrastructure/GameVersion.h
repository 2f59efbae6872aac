#pragma once

namespace Tamblor::Code::Infrastructure {

/// Name and version shown in --help and reported with crash logs.
const char* GameName();
const char* GameVersion();

} // namespace Tamblor::Code::Infrastructure
