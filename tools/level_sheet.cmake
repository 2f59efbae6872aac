# Every level on one picture: `cmake --build <dir> --target level_review` writes
# generated/review/levels.png (tools/levels/level_sheet.py takes one screenshot a level).
add_executable(level_sheet "${CMAKE_CURRENT_SOURCE_DIR}/level_sheet.cpp")
target_compile_options(level_sheet PRIVATE ${TAMBLOR_WARNINGS})
target_link_libraries(level_sheet PRIVATE PkgConfig::SDL2)
find_package(Python3 COMPONENTS Interpreter)
if(Python3_FOUND)
  add_custom_target(level_review
    COMMAND ${Python3_EXECUTABLE} "${CMAKE_CURRENT_SOURCE_DIR}/levels/level_sheet.py"
            --game "$<TARGET_FILE:tamblor>" --sheet "$<TARGET_FILE:level_sheet>"
            --out "${TAMBLOR_GENERATED_DIR}/review/levels.png"
    WORKING_DIRECTORY "${CMAKE_SOURCE_DIR}"
    DEPENDS tamblor level_sheet
    VERBATIM)
endif()
