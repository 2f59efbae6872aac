# Fuzz target of the saved progress reader (tools/fuzz/SaveRecordFuzz.cpp); built like the template
# loader's: a libFuzzer binary with clang and TAMBLOR_LIBFUZZER, else a corpus replayer run as a test.
add_executable(fuzz_save_record ${CMAKE_CURRENT_LIST_DIR}/fuzz/SaveRecordFuzz.cpp)
target_compile_options(fuzz_save_record PRIVATE ${TAMBLOR_WARNINGS})
target_link_libraries(fuzz_save_record PRIVATE tamblor_game)
if(TAMBLOR_LIBFUZZER AND CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  target_compile_definitions(fuzz_save_record PRIVATE TAMBLOR_LIBFUZZER)
  target_compile_options(fuzz_save_record PRIVATE -fsanitize=fuzzer,address,undefined)
  target_link_options(fuzz_save_record PRIVATE -fsanitize=fuzzer,address,undefined)
endif()
if(TAMBLOR_BUILD_TESTS AND NOT TAMBLOR_LIBFUZZER)
  enable_testing()
  add_test(NAME fuzz_save_record_corpus COMMAND fuzz_save_record ${CMAKE_CURRENT_LIST_DIR}/fuzz/corpus/save)
endif()
