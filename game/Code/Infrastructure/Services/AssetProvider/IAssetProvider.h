#pragma once
#include "Code/Infrastructure/StaticData/GameStaticData.h"

namespace Tamblor::Code::Infrastructure::Services::AssetProvider {

/// Loads the static data asset.
class IAssetProvider {
public:
    virtual ~IAssetProvider() = default;
    /// Loads the asset and holds it; problems are logged with the file and field.
    virtual void Load() = 0;
    /// The loaded asset; nullptr before Load.
    virtual StaticData::GameStaticData* GetGameStaticData() = 0;
};

} // namespace Tamblor::Code::Infrastructure::Services::AssetProvider
