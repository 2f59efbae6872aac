/*
 * Builds the audio paths from two folders fixed at compile time, and gives a world its audio by
 * creating the engine from the bank, sound folder and output mode, then handing its ownership to
 * the new audio system.
 */
#include "Code/Infrastructure/Services/Sound/GameAudio.h"

namespace Tamblor::Code::Infrastructure::Services::Sound {

std::string GameAudio::BankPath() { return std::string(TAMBLOR_CONTENT_DIR) + "/audio/bank.json"; }
std::string GameAudio::SoundFolder() { return std::string(TAMBLOR_GENERATED_DIR) + "/audio"; }
std::string GameAudio::CatalogPath() { return std::string(TAMBLOR_CONTENT_DIR) + "/audio/SoundEventCatalog.json"; }

engine::audio::AudioSystem& GameAudio::Install(engine::World& world, engine::audio::OutputMode output) {
    auto engine = engine::audio::AudioEngine::Create({BankPath(), SoundFolder(), output});
    return world.AddSystem<engine::audio::AudioSystem>(engine::SystemOrder::Audio, std::move(engine));
}

} // namespace Tamblor::Code::Infrastructure::Services::Sound
