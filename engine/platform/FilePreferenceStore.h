#pragma once
#include "engine/platform/PreferenceStore.h"

#include <filesystem>

namespace engine::platform {

/// The device's preference store: one file per key in a folder (normally SDL's pref path).
///
/// Each file holds a short header (format version, length and checksum of the text) and the text, so a
/// torn or damaged file is recognised. A write goes to a temp file that is synced and then renamed over
/// the key's file; the previous good file is kept as "<file>.bak" and read when the main file is damaged.
/// Nothing is erased before the rename, so an interrupted write leaves the previous text readable. A
/// damaged file is never written over: when it is found (with no good backup to read instead) or is about
/// to be replaced, it is moved aside as "<file>.damaged.1" and the log says so; the last KEPT_DAMAGED such
/// copies are kept, numbered, newest first.
/// One process per folder.
class FilePreferenceStore final : public PreferenceStore {
public:
    /// Uses the folder as it is; it is created on the first write if missing.
    explicit FilePreferenceStore(std::filesystem::path folder);

    std::optional<std::string> Get(const std::string& key) const override;
    bool Set(const std::string& key, const std::string& value) override;
    bool Delete(const std::string& key) override;

    const std::filesystem::path& Folder() const { return _folder; }
    /// The file that holds the key: always directly inside Folder(), whatever the key contains.
    std::filesystem::path FileFor(const std::string& key) const;
    /// File name for a key: the key's safe characters (at most 48) plus a hash of the whole key.
    static std::string FileNameFor(const std::string& key);

    /// Largest file the store reads; bigger files are treated as damaged.
    static constexpr size_t MAX_FILE_BYTES = 16u * 1024u * 1024u;
    /// How many damaged copies of one key's file are kept.
    static constexpr int KEPT_DAMAGED = 3;

private:
    std::filesystem::path _folder;
};

} // namespace engine::platform
