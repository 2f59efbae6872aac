# The blueprint writer: blueprint positions from a level's crate layout (see content/levels/README.md).
#   cmake --build <dir> --target blueprint_writer && <dir>/tools/blueprint_writer content/levels/LevelNN.tmj
add_executable(blueprint_writer "${CMAKE_CURRENT_SOURCE_DIR}/blueprint_writer.cpp")
target_compile_options(blueprint_writer PRIVATE ${TAMBLOR_WARNINGS})
target_link_libraries(blueprint_writer PRIVATE tamblor_game)
