#pragma once
#include "Code/Infrastructure/Services/AssetProvider/IAssetProvider.h"

#include <filesystem>
#include <optional>

namespace Tamblor::Code::Infrastructure::Services::AssetProvider {

/// Finds the static data under its resource path in the content folder ("<content>/GameStaticData.json").
/// A missing or damaged asset is logged as an error naming the file and field; the records then keep
/// their defaults so that the game still starts.
class AssetProvider final : public IAssetProvider {
public:
    static constexpr const char* GAME_STATIC_DATA_PATH = "GameStaticData";

    /// Uses the game's content folder.
    AssetProvider();
    explicit AssetProvider(std::filesystem::path contentFolder);

    void Load() override;
    StaticData::GameStaticData* GetGameStaticData() override { return _data ? &*_data : nullptr; }

private:
    std::filesystem::path _contentFolder;
    std::optional<StaticData::GameStaticData> _data;
};

} // namespace Tamblor::Code::Infrastructure::Services::AssetProvider
