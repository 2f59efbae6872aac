#pragma once
#include <string>
#include <typeinfo>

namespace engine::di {

/// Readable name of a type ("game::IFoo" rather than the mangled symbol), for error messages.
std::string TypeName(const std::type_info& type);

template <class T> std::string TypeName() { return TypeName(typeid(T)); }

} // namespace engine::di
