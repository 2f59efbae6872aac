#pragma once
#include "Code/Infrastructure/Saving/LevelProgress.h"
#include "Code/Infrastructure/Saving/PlayerSettings.h"
#include "Code/Infrastructure/Services/SaveLoadService/PlayerProgress.h"

#include "engine/assets/DataErrors.h"
#include "engine/assets/Fwd.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tamblor::Code::Extensions {

/// JSON text of the saved records, and a layer-mask test.
///
/// Written text is compact, members in their fixed order, whole numbers in decimal and floats in their
/// shortest exact form with at least one decimal ("1.0"). Reading is tolerant so that an old, newer or
/// damaged record never stops the game: a missing member keeps its default; a member of the wrong kind
/// keeps its default, a value out of its sense (negative coins, a volume outside 0..MAX_VOLUME) is
/// corrected, and a member this version does not know is left out, each reported in `problems` with its
/// name. Text that is not a JSON object at all (or is larger or deeper than any record could be) gives
/// none.
class Utils {
public:
    /// Longest and deepest text the readers accept; a record is a few hundred bytes, two levels deep.
    static constexpr std::size_t MAX_RECORD_BYTES = 64 * 1024;
    static constexpr int MAX_RECORD_DEPTH = 16;
    /// Full volume; the settings sliders go from 0 to here.
    static constexpr float MAX_VOLUME = 1.0f;

    static std::string ToJson(const Infrastructure::Services::SaveLoadService::PlayerProgress& progress);
    static std::string ToJson(const Infrastructure::Saving::PlayerSettings& settings);
    static std::string ToJson(const Infrastructure::Saving::LevelProgress& levelProgress);

    /// Builds a T from text; none when the text is not a readable JSON object. `problems`, when given,
    /// receives one entry per member that could not be used as it stood (field
    /// "LevelProgress._levelNumber"), or why the text is no record at all.
    template <class T> static std::optional<T> ToDeserialized(std::string_view json,
                                                               engine::assets::DataErrors* problems = nullptr);

    /// True when bit `layer` of the mask is set and the masked value is positive as a signed 32-bit
    /// number, so layer 31 is never reported; layers outside 0..31 are not in any mask.
    static bool IsLayerMaskHasLayer(int32_t mask, int layer);

private:
    // The records list their members for these two only.
    template <class Record> static void AppendRecord(std::string& out, const Record& record);
    template <class Record> static std::optional<Record> ReadWhole(std::string_view json,
                                                                   engine::assets::DataErrors* problems);
    template <class Record> static Record ReadChecked(const engine::assets::JsonCursor& object);
    template <class Record> static void ReportUnknown(const engine::assets::JsonCursor& object);
    static void CheckSense(const engine::assets::JsonCursor& object, Infrastructure::Saving::PlayerSettings& settings);
    static void CheckSense(const engine::assets::JsonCursor& object, Infrastructure::Saving::LevelProgress& progress);
};

template <>
std::optional<Infrastructure::Services::SaveLoadService::PlayerProgress>
Utils::ToDeserialized(std::string_view json, engine::assets::DataErrors* problems);
template <>
std::optional<Infrastructure::Saving::PlayerSettings> Utils::ToDeserialized(std::string_view json,
                                                                             engine::assets::DataErrors* problems);
template <>
std::optional<Infrastructure::Saving::LevelProgress> Utils::ToDeserialized(std::string_view json,
                                                                            engine::assets::DataErrors* problems);

} // namespace Tamblor::Code::Extensions
