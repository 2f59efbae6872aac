#pragma once
#include <cstdint>

namespace Tamblor::Code::Extensions {
class Utils;
}
namespace engine::assets {
class JsonCursor;
}

namespace Tamblor::Code::Infrastructure::Saving {

/// Where the player is and what they own. The mutators only change memory; whoever calls them saves
/// through the save/load service when the change should be kept.
class LevelProgress {
public:
    /// Highest SceneID value of a level ever won; -1 means none.
    int32_t UnlockedLevel() const { return _unlockedLevel; }
    bool RandomLevelMode() const { return _randomLevelMode; }
    /// Levels advanced through, the first counting as 1 (not a SceneID).
    int32_t LevelNumber() const { return _levelNumber; }
    /// SceneID value of the level loaded at boot.
    int32_t LastSavedLevel() const { return _lastSavedLevel; }
    /// Attempt at the current level (not a SceneID).
    int32_t BattleNumber() const { return _battleNumber; }
    int32_t SessionNumber() const { return _sessionNumber; }
    int32_t CoinsCollected() const { return _coinsCollected; }
    int32_t NailPullers() const { return _nailPullers; }
    int32_t ExtraNails() const { return _extraNails; }
    int32_t CumulativeMinute() const { return _cumulativeMinute; }

    /// Raises the unlocked level; a lower level leaves it as it is.
    void SetLevel(int32_t level);
    void SetRandomMode(bool modeState) { _randomLevelMode = modeState; }
    void AddLevel() { ++_levelNumber; }
    /// Sets the level to boot into and logs it.
    void SaveLevel(int32_t levelID);
    void SetBattleNumber(int32_t battleNumber) { _battleNumber = battleNumber; }
    void SetCoinsAmount(int32_t coinAmount) { _coinsCollected = coinAmount; }
    void SetPullersAmount(int32_t pullersAmount) { _nailPullers = pullersAmount; }
    void SetExtraNailsAmount(int32_t nailsAmount) { _extraNails = nailsAmount; }
    void UpdateSesstionNumber() { ++_sessionNumber; }
    void UpdateCumulativeMinute(int32_t minutes) { _cumulativeMinute = minutes; }

    bool operator==(const LevelProgress&) const = default;

private:
    friend class Tamblor::Code::Extensions::Utils;
    // The stored members, in their stored order.
    template <class Self, class Visitor> static void VisitMembers(Self& self, Visitor&& visit) {
        visit("_unlockedLevel", self._unlockedLevel);
        visit("_randomLevelMode", self._randomLevelMode);
        visit("_levelNumber", self._levelNumber);
        visit("_lastSavedLevel", self._lastSavedLevel);
        visit("_battleNumber", self._battleNumber);
        visit("_sessionNumber", self._sessionNumber);
        visit("_coinsCollected", self._coinsCollected);
        visit("_nailPullers", self._nailPullers);
        visit("_extraNails", self._extraNails);
        visit("_cumulativeMinute", self._cumulativeMinute);
    }
    // Counts below what any version stores, and a boot level that is no level, are corrected.
    static void CheckSense(const engine::assets::JsonCursor& object, LevelProgress& progress);

    int32_t _unlockedLevel = -1;
    bool _randomLevelMode = false;
    int32_t _levelNumber = 1;
    int32_t _lastSavedLevel = 2; // Level01
    int32_t _battleNumber = 1;
    int32_t _sessionNumber = 0;
    int32_t _coinsCollected = 0;
    int32_t _nailPullers = 0;
    int32_t _extraNails = 0;
    int32_t _cumulativeMinute = 0;
};

} // namespace Tamblor::Code::Infrastructure::Saving
