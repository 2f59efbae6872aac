/*
 * Sends failed checks to one process-wide handler, or logs and aborts when none is installed.
 */
#include "engine/core/Assert.h"

#include "engine/core/Log.h"

#include <cstdlib>

namespace engine {
namespace {
AssertHandler& CurrentHandler() {
    // Built on first use, so a check during another file's static initialisation still finds a
    // constructed, empty handler.
    static AssertHandler handler;
    return handler;
}
} // namespace

AssertHandler SetAssertHandler(AssertHandler handler) {
    AssertHandler old = std::move(CurrentHandler());
    CurrentHandler() = std::move(handler);
    return old;
}

void ReportAssert(const char* expression, const std::string& message, const char* file, int line) {
    if (CurrentHandler()) {
        CurrentHandler()(expression, message, file, line);
        return;
    }
    Log::Error("{}:{}: check failed ({}): {}", file, line, expression, message);
    std::abort();
}

} // namespace engine
