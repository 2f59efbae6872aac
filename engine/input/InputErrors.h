#pragma once
#include <stdexcept>
#include <string>

namespace engine::input {

/// A map or action looked up by name (or id) does not exist.
class NotFoundError : public std::runtime_error {
public:
    explicit NotFoundError(const std::string& what) : std::runtime_error(what) {}
};

} // namespace engine::input
