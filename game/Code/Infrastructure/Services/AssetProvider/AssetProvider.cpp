#include "Code/Infrastructure/Services/AssetProvider/AssetProvider.h"

#include "Code/Infrastructure/StaticData/GameStaticDataReader.h"

#include "engine/core/Log.h"

#include <fstream>
#include <sstream>

namespace Tamblor::Code::Infrastructure::Services::AssetProvider {

AssetProvider::AssetProvider() : AssetProvider(TAMBLOR_CONTENT_DIR) {}

AssetProvider::AssetProvider(std::filesystem::path contentFolder) : _contentFolder(std::move(contentFolder)) {}

void AssetProvider::Load() {
    const std::filesystem::path file = _contentFolder / (std::string(GAME_STATIC_DATA_PATH) + ".json");
    const std::string shown = file.string();
    std::error_code ec;
    const auto size = std::filesystem::file_size(file, ec);
    std::vector<std::string> errors;
    if (ec) {
        errors.push_back(shown + ": cannot be read (" + ec.message() + "); every static value takes its default");
        _data = StaticData::GameStaticData{};
    } else if (size > StaticData::GameStaticDataReader::MAX_BYTES) {
        errors.push_back(shown + ": " + std::to_string(size) + " bytes is more than static data can be; every static "
                         "value takes its default");
        _data = StaticData::GameStaticData{};
    } else {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream buffer;
        buffer << in.rdbuf();
        _data = StaticData::GameStaticDataReader::Read(buffer.str(), shown, errors);
    }
    for (const std::string& e : errors) engine::Log::Error(e);
}

} // namespace Tamblor::Code::Infrastructure::Services::AssetProvider
