/*
 * Turns a type_info into readable text with the C++ ABI demangler under GCC or Clang, falling back
 * to the raw name() elsewhere or when demangling fails.
 */
#include "engine/di/TypeName.h"

#include <cstdlib>
#include <memory>

#if defined(__GNUG__) || defined(__clang__)
#include <cxxabi.h>
#endif

namespace engine::di {

std::string TypeName(const std::type_info& type) {
#if defined(__GNUG__) || defined(__clang__)
    int status = 0;
    // The demangler allocates its result with malloc, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    if (status == 0 && demangled) return demangled.get();
#endif
    return type.name();
}

} // namespace engine::di
