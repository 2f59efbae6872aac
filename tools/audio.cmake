# The game's sounds are synthesised from the recipes in tools/audio at build time (nothing is
# downloaded); the WAV files land in ${TAMBLOR_GENERATED_DIR}/audio next to the bank's expectations.
file(GLOB TAMBLOR_SYNTH_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/audio/*.cpp ${CMAKE_CURRENT_LIST_DIR}/audio/*.h)
add_executable(tamblor_synth ${TAMBLOR_SYNTH_SOURCES})
target_compile_options(tamblor_synth PRIVATE ${TAMBLOR_WARNINGS} $<$<CONFIG:Debug>:-O2>)
set(TAMBLOR_AUDIO_DIR "${TAMBLOR_GENERATED_DIR}/audio")
set(TAMBLOR_AUDIO_STAMP "${TAMBLOR_AUDIO_DIR}/.stamp")
add_custom_command(
  OUTPUT ${TAMBLOR_AUDIO_STAMP}
  COMMAND tamblor_synth ${TAMBLOR_AUDIO_DIR}
  COMMAND ${CMAKE_COMMAND} -E touch ${TAMBLOR_AUDIO_STAMP}
  DEPENDS tamblor_synth
  COMMENT "Synthesising the game's sounds"
  VERBATIM)
add_custom_target(tamblor_sounds ALL DEPENDS ${TAMBLOR_AUDIO_STAMP})
add_dependencies(tamblor_game tamblor_sounds)

# Listening aid: renders events of the bank through the game's mixer into a WAV file.
add_executable(tamblor_audio_render ${CMAKE_CURRENT_LIST_DIR}/audio_render/main.cpp)
target_compile_options(tamblor_audio_render PRIVATE ${TAMBLOR_WARNINGS})
target_link_libraries(tamblor_audio_render PRIVATE tamblor_game)
