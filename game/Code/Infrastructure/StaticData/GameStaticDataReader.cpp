#include "Code/Infrastructure/StaticData/GameStaticDataReader.h"

#include "engine/assets/JsonReader.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

namespace Tamblor::Code::Infrastructure::StaticData {

using Json = nlohmann::json;

namespace {

// One JSON object being read, with the path used in messages.
class Fields {
public:
    Fields(const Json& object, std::string path, const std::string& file, std::vector<std::string>& errors)
        : _object(object), _path(std::move(path)), _file(file), _errors(errors) {}

    void Fail(const std::string& name, const std::string& why) const {
        _errors.push_back(_file + ": " + Join(name) + ": " + why);
    }
    const Json* Find(const std::string& name) const {
        auto it = _object.find(name);
        return it == _object.end() ? nullptr : &*it;
    }
    std::string Join(const std::string& name) const { return _path.empty() ? name : _path + "." + name; }

    void Read(const std::string& name, int32_t& value) const {
        const Json* j = Find(name);
        if (!j) return;
        if (j->is_number_integer() || j->is_number_unsigned()) {
            if (j->is_number_unsigned() ? j->get<uint64_t>() <= uint64_t(std::numeric_limits<int32_t>::max())
                                        : (j->get<int64_t>() >= std::numeric_limits<int32_t>::min() &&
                                           j->get<int64_t>() <= std::numeric_limits<int32_t>::max())) {
                value = static_cast<int32_t>(j->get<int64_t>());
                return;
            }
        } else if (j->is_number_float()) {
            const double d = j->get<double>();
            if (d == std::trunc(d) && std::fabs(d) <= std::numeric_limits<int32_t>::max()) {
                value = static_cast<int32_t>(d);
                return;
            }
        }
        Fail(name, "expected a whole number; keeping " + std::to_string(value));
    }
    void Read(const std::string& name, float& value) const {
        const Json* j = Find(name);
        if (!j) return;
        if (j->is_number() && std::isfinite(j->get<double>()) &&
            std::fabs(j->get<double>()) <= std::numeric_limits<float>::max()) {
            value = j->get<float>();
            return;
        }
        Fail(name, "expected a number; keeping " + std::to_string(value));
    }
    void Read(const std::string& name, std::string& value) const {
        const Json* j = Find(name);
        if (!j || j->is_null()) return;
        if (j->is_string()) value = j->get<std::string>();
        else Fail(name, "expected a resource path");
    }
    template <class E> bool ReadEnum(const std::string& name, E& value) const {
        const Json* j = Find(name);
        if (!j) {
            Fail(name, "missing");
            return false;
        }
        if (j->is_string()) {
            if (auto e = Data::FromText<E>(j->get<std::string>())) {
                value = *e;
                return true;
            }
        }
        Fail(name, "expected a member name, found " + j->dump());
        return false;
    }
    // The sub-object, or none (reported) when it is there but no object.
    std::optional<Fields> Object(const std::string& name) const {
        const Json* j = Find(name);
        if (!j) return std::nullopt;
        if (!j->is_object()) {
            Fail(name, "expected an object");
            return std::nullopt;
        }
        return Fields(*j, Join(name), _file, _errors);
    }
    const Json* Array(const std::string& name) const {
        const Json* j = Find(name);
        if (!j) return nullptr;
        if (!j->is_array()) {
            Fail(name, "expected a list");
            return nullptr;
        }
        return j;
    }
    const std::string& File() const { return _file; }
    std::vector<std::string>& Errors() const { return _errors; }

private:
    const Json& _object;
    std::string _path;
    const std::string& _file;
    std::vector<std::string>& _errors;
};

// Reads each object entry of a list; entries that are no object or lack their key are left out.
template <class Config, class Key>
std::vector<Config> ReadList(const Fields& root, const std::string& name, const std::string& keyName, Key Config::*key) {
    std::vector<Config> out;
    const Json* list = root.Array(name);
    if (!list) return out;
    for (size_t i = 0; i < list->size(); ++i) {
        const std::string path = name + "[" + std::to_string(i) + "]";
        if (!(*list)[i].is_object()) {
            root.Errors().push_back(root.File() + ": " + path + ": expected an object; entry left out");
            continue;
        }
        Fields entry((*list)[i], path, root.File(), root.Errors());
        Config config;
        if (!entry.ReadEnum(keyName, config.*key)) continue;
        entry.Read("Window", config.Window);
        out.push_back(std::move(config));
    }
    return out;
}

} // namespace

GameStaticData GameStaticDataReader::Read(std::string_view text, const std::string& file,
                                          std::vector<std::string>& errors) {
    GameStaticData data;
    engine::assets::DataErrors parseErrors;
    const std::optional<Json> json = engine::assets::JsonReader::Parse(text, file, parseErrors, {MAX_BYTES, MAX_DEPTH});
    if (!json || !json->is_object()) {
        const std::string why = json ? "not a JSON object" : parseErrors.All().front().message;
        errors.push_back(file + ": " + why + "; using the defaults");
        return data;
    }
    const Fields root(*json, "", file, errors);
    data._windows = ReadList<WindowConfig>(root, "_windows", "ID", &WindowConfig::ID);
    data._tutorialWindows = ReadList<TutorialWindowConfig>(root, "_tutorialWindows", "sceneID", &TutorialWindowConfig::sceneID);
    if (auto f = root.Object("_playerStaticData")) {
        PlayerStaticData& p = data._playerStaticData;
        f->Read("_playerTemplate", p._playerTemplate);
        f->Read("_playerMovementSpeed", p._playerMovementSpeed);
        f->Read("_movementSmoothRate", p._movementSmoothRate);
        f->Read("_jumpStrength", p._jumpStrength);
    }
    if (auto f = root.Object("_enemyStaticData")) {
        EnemyStaticData& e = data._enemyStaticData;
        f->Read("_enemyTemplate", e._enemyTemplate);
        f->Read("_enemySpeed", e._enemySpeed);
        f->Read("_enemySmoothTime", e._enemySmoothTime);
        f->Read("_edgeWaitingDelay", e._edgeWaitingDelay);
        f->Read("_attackRadius", e._attackRadius);
        f->Read("_attackDelay", e._attackDelay);
        f->Read("_attackCooldown", e._attackCooldown);
    }
    if (auto f = root.Object("_mapRotatorStaticData")) {
        MapRotatorStaticData& m = data._mapRotatorStaticData;
        f->Read("_rotateTime", m._rotateTime);
        f->Read("_rotateStep", m._rotateStep);
        f->Read("_finalizedRotationDuration", m._finalizedRotationDuration);
        f->Read("_velocityCalcTimePeriod", m._velocityCalcTimePeriod);
    }
    if (auto f = root.Object("_balanceStaticData")) {
        BalanceStaticData& b = data._balanceStaticData;
        f->Read("_maxNailsPerLevel", b._maxNailsPerLevel);
        f->Read("_totalLevelsNumber", b._totalLevelsNumber);
        f->Read("_levelsPerPage", b._levelsPerPage);
        f->Read("_rotatorRaycastPadding", b._rotatorRaycastPadding);
        f->Read("_levelRewardAmount", b._levelRewardAmount);
        f->Read("_nailCost", b._nailCost);
        f->Read("_nailPurchaseAmount", b._nailPurchaseAmount);
        f->Read("_removeNailCost", b._removeNailCost);
        f->Read("_pullerPurchaseAmount", b._pullerPurchaseAmount);
        f->Read("_levelBattleNumberToSkip", b._levelBattleNumberToSkip);
    }
    root.Read("_maxConcreteLumpCount", data._maxConcreteLumpCount);
    return data;
}

} // namespace Tamblor::Code::Infrastructure::StaticData
