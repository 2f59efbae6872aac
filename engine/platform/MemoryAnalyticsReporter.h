#pragma once
#include "engine/platform/AnalyticsReporter.h"

#include <vector>

namespace engine::platform {

/// Keeps every reported event in memory, in order (tests read them).
class MemoryAnalyticsReporter final : public AnalyticsReporter {
public:
    struct Entry {
        std::string name;
        Parameters parameters;
    };
    void ReportEvent(const std::string& name, const Parameters& parameters) override {
        _events.push_back({name, parameters});
    }
    const std::vector<Entry>& Events() const { return _events; }
    void Clear() { _events.clear(); }

private:
    std::vector<Entry> _events;
};

} // namespace engine::platform
