# Fuzz targets of the readers a player or an author can touch (tools/fuzz). `cmake --preset fuzz`
# builds them for libFuzzer with the whole tree instrumented (see TAMBLOR_LIBFUZZER in the top
# CMakeLists.txt); `make fuzz` runs them. Any other build makes a replayer of each corpus, run as a test.

function(tamblor_fuzz_target name source library corpus)
  if(TAMBLOR_LIBFUZZER)
    add_executable(${name} ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/fuzz/${source})
    target_compile_definitions(${name} PRIVATE TAMBLOR_LIBFUZZER)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  else()
    add_executable(${name} ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/fuzz/${source}
                           ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/fuzz/CorpusReplayMain.cpp)
    if(TAMBLOR_BUILD_TESTS)
      enable_testing()
      add_test(NAME ${name}_corpus COMMAND ${name} ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/fuzz/corpus/${corpus})
    endif()
  endif()
  target_compile_options(${name} PRIVATE ${TAMBLOR_WARNINGS})
  target_link_libraries(${name} PRIVATE ${library})
endfunction()

tamblor_fuzz_target(fuzz_template_loader TemplateLoaderFuzz.cpp engine template)
tamblor_fuzz_target(fuzz_input_actions InputActionsFuzz.cpp engine input)
tamblor_fuzz_target(fuzz_tilemap TileMapFuzz.cpp engine tilemap)
tamblor_fuzz_target(fuzz_save_record SaveRecordFuzz.cpp tamblor_game save)
tamblor_fuzz_target(fuzz_level_results LevelResultsFuzz.cpp tamblor_game level_results)
tamblor_fuzz_target(fuzz_replay ReplayFuzz.cpp engine replay)
tamblor_fuzz_target(fuzz_sound_bank SoundBankFuzz.cpp engine sound_bank)
target_compile_definitions(fuzz_sound_bank PRIVATE TAMBLOR_GENERATED_DIR="${TAMBLOR_GENERATED_DIR}")
add_dependencies(fuzz_sound_bank tamblor_sounds)
tamblor_fuzz_target(fuzz_animator AnimatorFuzz.cpp engine animator)
tamblor_fuzz_target(fuzz_static_data StaticDataFuzz.cpp tamblor_game static_data)
tamblor_fuzz_target(fuzz_blueprint_writer BlueprintWriterFuzz.cpp tamblor_game blueprint)
