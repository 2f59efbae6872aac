#pragma once
#include "Code/Infrastructure/Saving/LevelProgress.h"
#include "Code/Infrastructure/Saving/PlayerSettings.h"
#include "Code/Infrastructure/Services/SaveLoadService/PlayerProgress.h"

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
/// damaged record never stops the game: a missing member keeps its default, an unknown member is
/// ignored, and a member of the wrong kind keeps its default and is listed in `problems`. Text that is
/// not a JSON object at all (or is larger or deeper than any record could be) gives none.
class Utils {
public:
    /// Longest and deepest text the readers accept; a record is a few hundred bytes, two levels deep.
    static constexpr std::size_t MAX_RECORD_BYTES = 64 * 1024;
    static constexpr int MAX_RECORD_DEPTH = 16;

    static std::string ToJson(const Infrastructure::Services::SaveLoadService::PlayerProgress& progress);
    static std::string ToJson(const Infrastructure::Saving::PlayerSettings& settings);
    static std::string ToJson(const Infrastructure::Saving::LevelProgress& levelProgress);

    /// Builds a T from text; none when the text is not a readable JSON object. `problems`, when given,
    /// receives one line per member that could not be used ("LevelProgress._levelNumber: ..."), or why
    /// the text is no record at all.
    template <class T> static std::optional<T> ToDeserialized(std::string_view json,
                                                               std::vector<std::string>* problems = nullptr);

    /// True when bit `layer` of the mask is set and the masked value is positive as a signed 32-bit
    /// number, so layer 31 is never reported; layers outside 0..31 are not in any mask.
    static bool IsLayerMaskHasLayer(int32_t mask, int layer);

private:
    // The records list their members for these two only.
    template <class Record> static void AppendRecord(std::string& out, const Record& record);
    template <class Record, class Reader> static Record ReadRecord(const Reader& reader);
};

template <>
std::optional<Infrastructure::Services::SaveLoadService::PlayerProgress>
Utils::ToDeserialized(std::string_view json, std::vector<std::string>* problems);
template <>
std::optional<Infrastructure::Saving::PlayerSettings> Utils::ToDeserialized(std::string_view json,
                                                                             std::vector<std::string>* problems);
template <>
std::optional<Infrastructure::Saving::LevelProgress> Utils::ToDeserialized(std::string_view json,
                                                                            std::vector<std::string>* problems);

} // namespace Tamblor::Code::Extensions
