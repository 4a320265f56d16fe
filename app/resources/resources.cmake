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

# The template delivery the first start takes in (ready card designs, the
# client table they are bound to, the template folder names), drawn by our
# own script into a staging directory that the install copies, and put into
# the application directory when it changes. The program consumes the copy
# in the application directory, so a rebuild without a change brings none.
set(PLAQUETTE_DELIVERY_DIR ${CMAKE_BINARY_DIR}/delivery)
set(PLAQUETTE_DELIVERY_SCRIPT ${CMAKE_CURRENT_SOURCE_DIR}/resources/make_delivery.py)
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/delivery.stamp
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${PLAQUETTE_DELIVERY_DIR}
  COMMAND ${Python3_EXECUTABLE} -B ${PLAQUETTE_DELIVERY_SCRIPT} ${PLAQUETTE_DELIVERY_DIR}
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${PLAQUETTE_DELIVERY_DIR} ${PLAQUETTE_APP_DIR}
  COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/delivery.stamp
  DEPENDS ${PLAQUETTE_DELIVERY_SCRIPT} ${CMAKE_CURRENT_SOURCE_DIR}/resources/art_png.py
  COMMENT "Making the template delivery"
  VERBATIM)
add_custom_target(plaquette_delivery ALL DEPENDS ${CMAKE_BINARY_DIR}/delivery.stamp)
add_dependencies(Plaquette plaquette_delivery)

# The help pages, opened in the desktop's browser.
file(GLOB_RECURSE PLAQUETTE_HELP_PAGES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/resources/instructions/*)
set(PLAQUETTE_HELP_COPIES)
foreach(page IN LISTS PLAQUETTE_HELP_PAGES)
  file(RELATIVE_PATH rel ${CMAKE_CURRENT_SOURCE_DIR}/resources/instructions ${page})
  add_custom_command(OUTPUT ${PLAQUETTE_APP_DIR}/instructions/${rel}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${page} ${PLAQUETTE_APP_DIR}/instructions/${rel}
    DEPENDS ${page} VERBATIM)
  list(APPEND PLAQUETTE_HELP_COPIES ${PLAQUETTE_APP_DIR}/instructions/${rel})
endforeach()
add_custom_target(plaquette_instructions ALL DEPENDS ${PLAQUETTE_HELP_COPIES})
add_dependencies(Plaquette plaquette_instructions)
