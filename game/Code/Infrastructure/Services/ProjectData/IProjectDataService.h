#pragma once
#include <cstdint>

namespace Tamblor::Code::Infrastructure::Services::ProjectData {

/// The player's wallet: coins, nail pullers and extra nails. Every change is saved at once. Amounts are
/// not checked; callers keep the counts from going below zero.
class IProjectDataService {
public:
    virtual ~IProjectDataService() = default;
    virtual int32_t ExtraNails() const = 0;
    /// Takes the counts from the loaded progress record.
    virtual void Init() = 0;
    virtual void AddCoins(int32_t amount) = 0;
    /// Also shows the new count on the level's HUD.
    virtual void RemoveCoins(int32_t amount) = 0;
    virtual int32_t GetCoins() const = 0;
    virtual void AddPullers(int32_t amount) = 0;
    virtual void AddExtraNails(int32_t amount) = 0;
    virtual void RemoveExtraNails(int32_t amount) = 0;
    virtual void RemovePuller(int32_t amount) = 0;
    virtual int32_t GetNailPullers() const = 0;
};

} // namespace Tamblor::Code::Infrastructure::Services::ProjectData
