#pragma once

namespace Tamblor::Code::Infrastructure::Services::CharactersFactory {

/// Creates the player character and the enemies of a level. Its operations arrive with the factory.
class ICharactersFactory {
public:
    virtual ~ICharactersFactory() = default;
};

} // namespace Tamblor::Code::Infrastructure::Services::CharactersFactory
