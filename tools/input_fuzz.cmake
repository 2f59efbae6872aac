# Fuzz target of the input action reader (tools/fuzz/InputActionsFuzz.cpp); built like the template one.
add_executable(fuzz_input_actions ${CMAKE_CURRENT_LIST_DIR}/fuzz/InputActionsFuzz.cpp)
target_compile_options(fuzz_input_actions PRIVATE ${TAMBLOR_WARNINGS})
target_link_libraries(fuzz_input_actions PRIVATE engine)
if(TAMBLOR_LIBFUZZER AND CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  target_compile_definitions(fuzz_input_actions PRIVATE TAMBLOR_LIBFUZZER)
  target_compile_options(fuzz_input_actions PRIVATE -fsanitize=fuzzer,address,undefined)
  target_link_options(fuzz_input_actions PRIVATE -fsanitize=fuzzer,address,undefined)
endif()
if(TAMBLOR_BUILD_TESTS AND NOT TAMBLOR_LIBFUZZER)
  enable_testing()
  add_test(NAME fuzz_input_actions_corpus
           COMMAND fuzz_input_actions ${CMAKE_CURRENT_LIST_DIR}/fuzz/corpus/input)
endif()
