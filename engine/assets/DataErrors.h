#pragma once
#include <string>
#include <vector>

namespace engine::assets {

/// One thing a loader could not use: the file, the field inside it ("components[2].fields._speed") and why.
struct DataError {
    std::string file;
    std::string field;
    std::string message;
    /// "content/templates/Player.json: components[2].fields._speed: expected number"
    std::string ToString() const;
};

/// Collects what a load could not use. Keeps the first MAX_ERRORS; a broken file should not flood the log.
class DataErrors {
public:
    static constexpr size_t MAX_ERRORS = 32;

    void Add(std::string file, std::string field, std::string message);
    bool Empty() const { return _errors.empty() && _dropped == 0; }
    size_t Count() const { return _errors.size() + _dropped; }
    const std::vector<DataError>& All() const { return _errors; }
    /// Every kept error on its own line.
    std::string Text() const;
    /// Writes every kept error to the log as an error.
    void Log() const;
    /// Writes every kept error to the log as a warning, for tolerant readers that keep their defaults.
    void LogWarnings(const std::string& outcome = "") const;
    void Clear();

private:
    std::vector<DataError> _errors;
    size_t _dropped = 0;
};

} // namespace engine::assets
