# Art drawn by our own script at build time: the employee card tool's
# placeholder portrait, the database chooser's and connection pages' images
# and the print page's icons. Compiled in as one more resource file; rcc's
# start-up hook registers it when the library loads.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(EMPLOYEE_ART_DIR ${CMAKE_CURRENT_BINARY_DIR}/employee_art_gen)
set(EMPLOYEE_ART_SCRIPT ${CMAKE_CURRENT_SOURCE_DIR}/resources/make_employee_art.py)
add_custom_command(
  OUTPUT ${EMPLOYEE_ART_DIR}/qrc_employee_art.cpp
  # -B: no byte-code cache of the shared module in the source tree.
  COMMAND ${Python3_EXECUTABLE} -B ${EMPLOYEE_ART_SCRIPT} ${EMPLOYEE_ART_DIR}
  COMMAND Qt5::rcc --name employee_art -o ${EMPLOYEE_ART_DIR}/qrc_employee_art.cpp ${EMPLOYEE_ART_DIR}/employee_art.qrc
  DEPENDS ${EMPLOYEE_ART_SCRIPT} ${CMAKE_CURRENT_SOURCE_DIR}/resources/art_png.py
  COMMENT "Drawing the employee tool's and print page's art"
  VERBATIM)
set_source_files_properties(${EMPLOYEE_ART_DIR}/qrc_employee_art.cpp PROPERTIES
  GENERATED TRUE SKIP_AUTOMOC ON SKIP_AUTOUIC ON SKIP_AUTORCC ON)
target_sources(plaquette_app PRIVATE ${EMPLOYEE_ART_DIR}/qrc_employee_art.cpp)
