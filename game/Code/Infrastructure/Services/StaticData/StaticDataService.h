/*
 * Keeps a borrowed data asset beside keyed copies of its window and tutorial lists, and remembers
 * the last won level in memory. Load fills the first two and leaves the level alone.
 */
#pragma once
#include "Code/Infrastructure/Services/AssetProvider/IAssetProvider.h"
#include "Code/Infrastructure/Services/StaticData/IStaticDataService.h"

#include "engine/di/Inject.h"

#include <map>

namespace Tamblor::Code::Infrastructure::Services::StaticData {

class StaticDataService final : public IStaticDataService {
public:
    using Inject = engine::di::Inject<AssetProvider::IAssetProvider&>;
    explicit StaticDataService(AssetProvider::IAssetProvider& assetProvider) : _assetProvider(assetProvider) {}

    // Unlike the record getters this does not assert, so a caller can use it to test whether an
    // asset is there.
    Infrastructure::StaticData::GameStaticData* Data() const override { return _data; }
    std::optional<Data::SceneID> LastCompleteLevel() const override { return _lastCompleteLevel; }
    bool Load() override;
    // Passing an empty optional forgets the level.
    void SetLastCompleteLevel(std::optional<Data::SceneID> level) override { _lastCompleteLevel = level; }
    void SetNewBalanceData(const Infrastructure::StaticData::BalanceStaticData& balanceData) override;
    const Infrastructure::StaticData::WindowConfig* GetWindow(Data::WindowID id) const override;
    bool TryGetTutorial(Data::SceneID sceneID, Infrastructure::StaticData::TutorialWindowConfig& config) const override;
    const Infrastructure::StaticData::PlayerStaticData& GetPlayerStaticData() const override;
    const Infrastructure::StaticData::EnemyStaticData& GetEnemyStaticData() const override;
    const Infrastructure::StaticData::MapRotatorStaticData& GetRotatorStaticData() const override;
    Infrastructure::StaticData::BalanceStaticData& GetBalanceStaticData() override;

private:
    // Const, yet it returns a mutable asset: constness covers the pointer, not what it points to.
    // That lets const getters and the balance setter share one check.
    Infrastructure::StaticData::GameStaticData& Loaded() const;

    // The values are copies, so changing the asset's own lists has no effect on lookups until the
    // next Load.
    std::map<Data::WindowID, Infrastructure::StaticData::WindowConfig> _windows;
    std::map<Data::SceneID, Infrastructure::StaticData::TutorialWindowConfig> _tutorialWindows;
    AssetProvider::IAssetProvider& _assetProvider;
    // Comes from the asset provider, and nothing in this class deletes it.
    Infrastructure::StaticData::GameStaticData* _data = nullptr;
    std::optional<Data::SceneID> _lastCompleteLevel;
};

} // namespace Tamblor::Code::Infrastructure::Services::StaticData
