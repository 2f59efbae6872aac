#pragma once
#include "engine/platform/PreferenceStore.h"

#include <map>

namespace engine::platform {

/// A preference store that lives in memory only; can be told to refuse writes, to test save failures.
class MemoryPreferenceStore final : public PreferenceStore {
public:
    std::optional<std::string> Get(const std::string& key) const override;
    bool Set(const std::string& key, const std::string& value) override;
    bool Delete(const std::string& key) override;

    /// While set, Set and Delete fail and change nothing.
    void SetFailWrites(bool fail) { _failWrites = fail; }
    /// Number of successful Set calls so far.
    int WriteCount() const { return _writeCount; }
    const std::map<std::string, std::string>& Entries() const { return _entries; }

private:
    std::map<std::string, std::string> _entries;
    bool _failWrites = false;
    int _writeCount = 0;
};

} // namespace engine::platform
