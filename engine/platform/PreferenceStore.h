#pragma once
#include <optional>
#include <string>

namespace engine::platform {

/// Text kept under a key across runs. Implementations: FilePreferenceStore (the device's store) and
/// MemoryPreferenceStore (tests, tools).
class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;

    /// The text stored under the key, or nothing when the key holds none or it cannot be read.
    virtual std::optional<std::string> Get(const std::string& key) const = 0;
    /// Stores the text under the key, replacing what was there. False (and logged) when it was not kept;
    /// the previous text is then still there.
    virtual bool Set(const std::string& key, const std::string& value) = 0;
    /// Removes the key and its text. False (and logged) when something could not be removed.
    virtual bool Delete(const std::string& key) = 0;
    /// True when Get would return text.
    virtual bool Has(const std::string& key) const { return Get(key).has_value(); }

    /// The stored text, or the fallback when the key holds none.
    std::string GetOr(const std::string& key, const std::string& fallback) const {
        auto v = Get(key);
        return v ? *v : fallback;
    }
};

} // namespace engine::platform
