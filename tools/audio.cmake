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
