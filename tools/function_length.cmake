# Keeps functions short: none over 80 lines in engine/, game/ and app/, and none over 60 in the code
# that turns maps into scenes. tools/lint/test_function_length.py checks the checker's reading of C++.
find_package(Python3 COMPONENTS Interpreter)
if(TAMBLOR_BUILD_TESTS AND Python3_Interpreter_FOUND)
  add_test(NAME function_length
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/lint/function_length.py --root ${CMAKE_SOURCE_DIR}
            --limit 80
            --limit-for game/Code/Infrastructure/Services/SceneLoaderService=60
            --limit-for engine/tilemap=60
            --limit-for engine/assets/RootFields.cpp=60
            engine game app)
  add_test(NAME function_length_checker COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/lint/test_function_length.py)
endif()
