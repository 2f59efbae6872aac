#pragma once
#include <functional>
#include <string>

namespace engine {

/// Called when code misuses the runtime. The default logs and aborts; tests install one that throws.
using AssertHandler =
    std::function<void(const char* expression, const std::string& message, const char* file, int line)>;

/// Replaces the handler and returns the previous one.
AssertHandler SetAssertHandler(AssertHandler handler);
/// Reports a failed check through the current handler.
void ReportAssert(const char* expression, const std::string& message, const char* file, int line);

} // namespace engine

#define ENGINE_ASSERT(cond, msg)                                                                                       \
    do {                                                                                                               \
        if (!(cond)) ::engine::ReportAssert(#cond, (msg), __FILE__, __LINE__);                                         \
    } while (0)
