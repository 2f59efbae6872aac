#pragma once
#include "Code/Infrastructure/Services/AssetProvider/IAssetProvider.h"

#include "engine/assets/ContentRoot.h"
#include "engine/di/Inject.h"

#include <optional>

namespace Tamblor::Code::Infrastructure::Services::AssetProvider {

/// Finds the static data under its resource path in the content folder ("<content>/GameStaticData.json").
/// A missing or damaged asset is logged as an error naming the file and field; the records then keep
/// their defaults so that the game still starts.
class AssetProvider final : public IAssetProvider {
public:
    static constexpr const char* GAME_STATIC_DATA_PATH = "GameStaticData";

    using Inject = engine::di::Inject<const engine::assets::ContentRoot&>;
    /// The content must outlive the provider.
    explicit AssetProvider(const engine::assets::ContentRoot& content) : _content(content) {}

    void Load() override;
    StaticData::GameStaticData* GetGameStaticData() override { return _data ? &*_data : nullptr; }

private:
    const engine::assets::ContentRoot& _content;
    std::optional<StaticData::GameStaticData> _data;
};

} // namespace Tamblor::Code::Infrastructure::Services::AssetProvider
