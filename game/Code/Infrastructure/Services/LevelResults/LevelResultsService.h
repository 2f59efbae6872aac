#pragma once
#include "Code/Infrastructure/Services/LevelResults/ILevelResultsService.h"

#include "engine/di/Inject.h"
#include "engine/platform/PreferenceStore.h"

#include <map>
#include <string>

namespace Tamblor::Code::Infrastructure::Services::LevelResults {

/// Stores {"Level01": {"won": true, "bestStars": 2}, ...} under RESULTS_KEY. The stored text is read
/// once, when first needed. Text that cannot be used whole is copied under UNREADABLE_KEY before it is
/// ever replaced, and each problem is logged with the key and the field; the usable entries are kept.
class LevelResultsService final : public ILevelResultsService {
public:
    static constexpr const char* RESULTS_KEY = "LevelResults";
    static constexpr const char* UNREADABLE_KEY = "LevelResults.unreadable";
    /// Far more than any level holds; a larger stored count is a broken record.
    static constexpr int32_t MAX_STARS = 1000;

    using Inject = engine::di::Inject<engine::platform::PreferenceStore&>;
    explicit LevelResultsService(engine::platform::PreferenceStore& store) : _store(store) {}

    void RecordLevelResult(Data::SceneID level, int32_t stars) override;
    LevelResult Result(Data::SceneID level) const override;

    /// The text a set of results is stored as.
    static std::string ToText(const std::map<Data::SceneID, LevelResult>& results);

private:
    void EnsureLoaded() const;
    void Save();

    engine::platform::PreferenceStore& _store;
    mutable bool _loaded = false;
    mutable std::map<Data::SceneID, LevelResult> _results;
};

} // namespace Tamblor::Code::Infrastructure::Services::LevelResults
