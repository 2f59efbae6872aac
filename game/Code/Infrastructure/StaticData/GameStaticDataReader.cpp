/*
 * Turns JSON text into a GameStaticData by starting from the defaults and overwriting what can be
 * used. Read parses under a size and a depth limit, then takes the two window lists through
 * ReadList and the four records through Fields::Object. Fields wraps a JsonCursor, through which
 * problems are reported for the member concerned. A bad value costs only its own member, list
 * entry or record, whereas unparsable text or a root that is no object gives back the defaults.
 */
#include "Code/Infrastructure/StaticData/GameStaticDataReader.h"

#include "engine/assets/FieldParsers.h"
#include "engine/assets/JsonReader.h"

#include <nlohmann/json.hpp>

namespace Tamblor::Code::Infrastructure::StaticData {

using Json = nlohmann::json;

namespace {

using engine::assets::JsonCursor;

// One JSON object being read. A member that cannot be used is reported and keeps its default.
class Fields {
public:
    explicit Fields(JsonCursor cursor) : _c(std::move(cursor)) {}

    void Read(const std::string& name, int32_t& value) const { engine::assets::ReadMember(_c, name, value); }
    void Read(const std::string& name, float& value) const { engine::assets::ReadMember(_c, name, value); }
    // Text members are resource paths inside the content folder.
    void Read(const std::string& name, std::string& value) const {
        // A missing or null path is no error and leaves the value as it was; only a value that is
        // present has to pass as a relative path.
        if (!_c.Has(name) || _c[name].IsNull()) return; // no resource
        if (auto path = _c[name].AsRelativePath()) value = std::move(*path);
    }
    // A missing member is a failure here, unlike a missing path, because ReadList uses this for
    // the key of an entry and drops the entry when the result is false.
    template <class E> bool ReadEnum(const std::string& name, E& value) const {
        // Taken before the Has test so that a missing member can be reported under its own name.
        const JsonCursor member = _c[name];
        if (!_c.Has(name)) return member.Fail("missing");
        // A string that names no member falls through to the same report as a value of another
        // type.
        if (member.Value().is_string())
            if (auto e = Data::FromText<E>(member.Value().template get_ref<const std::string&>())) {
                value = *e;
                return true;
            }
        // The cut to 80 bytes keeps a large wrong value from filling the report.
        return member.Fail("expected a member name, found " + member.Value().dump().substr(0, 80));
    }
    // The sub-object, or none (reported) when it is there but no object.
    std::optional<Fields> Object(const std::string& name) const {
        // Has is tested first, so an absent record is skipped without a report and keeps all its
        // defaults.
        if (!_c.Has(name) || !_c[name].ExpectObject()) return std::nullopt;
        return Fields(_c[name]);
    }
    const JsonCursor& Cursor() const { return _c; }

private:
    JsonCursor _c;
};

// Reads each object entry of a list; entries that are no object or lack their key are left out.
template <class Config, class Key>
std::vector<Config> ReadList(const Fields& root, const std::string& name, const std::string& keyName,
                             Key Config::*key) {
    // From [{"ID": "Win"}, 5, {"Window": "a"}] only the first entry survives, with an empty
    // Window: 5 is no object and the last has no key.
    std::vector<Config> out;
    const JsonCursor list = root.Cursor()[name];
    if (!root.Cursor().Has(name) || !list.ExpectArray()) return out;
    for (size_t i = 0; i < list.Size(); ++i) {
        if (!list.At(i).ExpectObject()) continue;
        Fields entry(list.At(i));
        Config config;
        // The key is a pointer to member, which lets one template serve both WindowConfig::ID and
        // TutorialWindowConfig::sceneID.
        if (!entry.ReadEnum(keyName, config.*key)) continue;
        entry.Read("Window", config.Window);
        // Entries keep the order of the file, and a repeated key is not merged.
        out.push_back(std::move(config));
    }
    return out;
}

} // namespace

GameStaticData GameStaticDataReader::Read(std::string_view text, const std::string& file,
                                          engine::assets::DataErrors& errors) {
    GameStaticData data;
    // The limits are 1 << 20 = 1,048,576 bytes and a depth of 16.
    const std::optional<Json> json = engine::assets::JsonReader::Parse(text, file, errors, {MAX_BYTES, MAX_DEPTH});
    if (!json) return data;
    const Fields root(JsonCursor(*json, file, errors));
    if (!root.Cursor().IsObject()) {
        root.Cursor().Fail("not a JSON object");
        return data;
    }
    data._windows = ReadList<WindowConfig>(root, "_windows", "ID", &WindowConfig::ID);
    data._tutorialWindows =
        ReadList<TutorialWindowConfig>(root, "_tutorialWindows", "sceneID", &TutorialWindowConfig::sceneID);
    // A record may be given in part: with only "_jumpStrength": 7 in it, the jump strength becomes
    // 7 and both movement values stay 0.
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
    // The names have to match the keys in the content; renaming one here alone leaves its field at
    // the default.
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
        f->Read("_hintCost", b._hintCost);
    }
    root.Read("_maxConcreteLumpCount", data._maxConcreteLumpCount);
    return data;
}

} // namespace Tamblor::Code::Infrastructure::StaticData
