# Art: the SVG pictures in content/art are packed into one atlas (JSON + PNG pages at 1x and 2x) at
# build time; the game loads only the PNGs. The font is copied beside it.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_package(Python3 REQUIRED COMPONENTS Interpreter)

set(TAMBLOR_ART_SRC "${TAMBLOR_CONTENT_DIR}/art")
set(TAMBLOR_ART_OUT "${TAMBLOR_GENERATED_DIR}/art")
file(GLOB_RECURSE TAMBLOR_ART_SVGS CONFIGURE_DEPENDS "${TAMBLOR_ART_SRC}/*.svg")
add_custom_command(
  OUTPUT "${TAMBLOR_ART_OUT}/atlas.json" "${TAMBLOR_ART_OUT}/atlas@1x.png" "${TAMBLOR_ART_OUT}/atlas@2x.png"
  COMMAND ${Python3_EXECUTABLE} "${CMAKE_CURRENT_SOURCE_DIR}/art/pack_atlas.py"
          --src "${TAMBLOR_ART_SRC}" --out "${TAMBLOR_ART_OUT}" --rsvg "${RSVG_CONVERT}"
  DEPENDS ${TAMBLOR_ART_SVGS} "${CMAKE_CURRENT_SOURCE_DIR}/art/pack_atlas.py"
  COMMENT "Packing the art atlas"
  VERBATIM)

set(TAMBLOR_FONT_SRC "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf")
set(TAMBLOR_FONT_BOLD_SRC "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf")
add_custom_command(
  OUTPUT "${TAMBLOR_GENERATED_DIR}/fonts/DejaVuSans.ttf" "${TAMBLOR_GENERATED_DIR}/fonts/DejaVuSans-Bold.ttf"
  COMMAND ${CMAKE_COMMAND} -E make_directory "${TAMBLOR_GENERATED_DIR}/fonts"
  COMMAND ${CMAKE_COMMAND} -E copy "${TAMBLOR_FONT_SRC}" "${TAMBLOR_FONT_BOLD_SRC}" "${TAMBLOR_GENERATED_DIR}/fonts/"
  DEPENDS "${TAMBLOR_FONT_SRC}" "${TAMBLOR_FONT_BOLD_SRC}"
  COMMENT "Copying the font"
  VERBATIM)

add_custom_target(art ALL DEPENDS "${TAMBLOR_ART_OUT}/atlas.json" "${TAMBLOR_GENERATED_DIR}/fonts/DejaVuSans.ttf")
add_dependencies(tamblor_game art)

# Tools for looking at the art: every animator state on one sheet, and a scene with every picture.
foreach(tool contact_sheet art_scene)
  add_executable(${tool} "${CMAKE_CURRENT_SOURCE_DIR}/${tool}.cpp")
  target_compile_options(${tool} PRIVATE ${TAMBLOR_WARNINGS})
  target_compile_definitions(${tool} PRIVATE
    TAMBLOR_CONTENT_DIR="${TAMBLOR_CONTENT_DIR}" TAMBLOR_GENERATED_DIR="${TAMBLOR_GENERATED_DIR}")
  target_link_libraries(${tool} PRIVATE engine)
  add_dependencies(${tool} art)
endforeach()

# `cmake --build <dir> --target art_review` writes both review pictures into generated/review/.
add_custom_target(art_review
  COMMAND ${CMAKE_COMMAND} -E make_directory "${TAMBLOR_GENERATED_DIR}/review"
  COMMAND contact_sheet "${TAMBLOR_GENERATED_DIR}/review/contact_sheet.png"
  COMMAND art_scene "${TAMBLOR_GENERATED_DIR}/review/art_scene.png"
  DEPENDS contact_sheet art_scene
  COMMENT "Rendering the contact sheet and the art scene"
  VERBATIM)
