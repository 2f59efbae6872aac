# Fuzz target of the template loader (tools/fuzz). A libFuzzer build needs clang:
#   cmake -DCMAKE_CXX_COMPILER=clang++ -DTAMBLOR_LIBFUZZER=ON ...
# Any other build makes a replayer of the corpus, run as a test.
option(TAMBLOR_LIBFUZZER "Build fuzz targets for libFuzzer (clang only)" OFF)
add_executable(fuzz_template_loader ${CMAKE_CURRENT_LIST_DIR}/fuzz/TemplateLoaderFuzz.cpp)
target_compile_options(fuzz_template_loader PRIVATE ${TAMBLOR_WARNINGS})
target_link_libraries(fuzz_template_loader PRIVATE engine)
if(TAMBLOR_LIBFUZZER)
  if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    target_compile_definitions(fuzz_template_loader PRIVATE TAMBLOR_LIBFUZZER)
    target_compile_options(fuzz_template_loader PRIVATE -fsanitize=fuzzer,address,undefined)
    target_link_options(fuzz_template_loader PRIVATE -fsanitize=fuzzer,address,undefined)
  else()
    message(STATUS "TAMBLOR_LIBFUZZER needs clang; building the corpus replayer instead")
  endif()
endif()
if(TAMBLOR_BUILD_TESTS AND NOT TAMBLOR_LIBFUZZER)
  enable_testing()
  add_test(NAME fuzz_template_loader_corpus
           COMMAND fuzz_template_loader ${CMAKE_CURRENT_LIST_DIR}/fuzz/corpus/template)
endif()
