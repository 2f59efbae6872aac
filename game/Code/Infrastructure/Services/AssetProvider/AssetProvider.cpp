/*
 * Reads the JSON asset as text and then parses it into the held record, logging the problems of
 * each step, so that callers get a record after Load even when the file could not be read.
 */
#include "Code/Infrastructure/Services/AssetProvider/AssetProvider.h"

#include "Code/Infrastructure/StaticData/GameStaticDataReader.h"

#include "engine/assets/ContentRoot.h"
#include "engine/core/Log.h"

namespace Tamblor::Code::Infrastructure::Services::AssetProvider {

void AssetProvider::Load() {
    const std::string relative = std::string(GAME_STATIC_DATA_PATH) + ".json";
    engine::assets::DataErrors readErrors;
    const std::optional<std::string> text =
        _content.ReadText(relative, readErrors, StaticData::GameStaticDataReader::MAX_BYTES);
    if (!text) {
        for (const auto& e : readErrors.All())
            engine::Log::Error("{}; every static value takes its default", e.ToString());
        // An empty optional would make GetGameStaticData return nullptr, so a failed read stores a
        // default record instead.
        _data = StaticData::GameStaticData{};
        return;
    }
    engine::assets::DataErrors errors;
    _data = StaticData::GameStaticDataReader::Read(*text, _content.DisplayName(relative), errors);
    for (const auto& e : errors.All()) engine::Log::Error("{}; the default is kept", e.ToString());
}

} // namespace Tamblor::Code::Infrastructure::Services::AssetProvider
