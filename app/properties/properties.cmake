# The camera dialog: Qt Multimedia for the camera, OpenCV for face detection
# and photo enhancement; the detector's cascade sits beside the program.
find_package(Qt5 REQUIRED COMPONENTS Multimedia)
find_package(OpenCV REQUIRED COMPONENTS core imgproc objdetect)
target_link_libraries(plaquette_app PUBLIC Qt5::Multimedia ${OpenCV_LIBS})
target_include_directories(plaquette_app SYSTEM PUBLIC ${OpenCV_INCLUDE_DIRS})
find_file(PLAQUETTE_FACE_CASCADE haarcascade_frontalface_alt.xml
  PATHS /usr/share/opencv4/haarcascades /usr/share/opencv/haarcascades REQUIRED NO_DEFAULT_PATH)
configure_file(${PLAQUETTE_FACE_CASCADE} ${PLAQUETTE_APP_DIR}/haarcascade_frontalface_alt.xml COPYONLY)
# The panels', layer list's, source dialogs' and print monitor's own art,
# drawn by our script at build time and compiled in as one more resource file.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(PANEL_EXTRA_ART_DIR ${CMAKE_CURRENT_BINARY_DIR}/panel_extra_art_gen)
set(PANEL_EXTRA_ART_SCRIPT ${CMAKE_CURRENT_SOURCE_DIR}/resources/make_panel_extra_art.py)
add_custom_command(
  OUTPUT ${PANEL_EXTRA_ART_DIR}/qrc_panel_extra_art.cpp
  COMMAND ${Python3_EXECUTABLE} -B ${PANEL_EXTRA_ART_SCRIPT} ${PANEL_EXTRA_ART_DIR}
  COMMAND Qt5::rcc --name panel_extra_art -o ${PANEL_EXTRA_ART_DIR}/qrc_panel_extra_art.cpp
          ${PANEL_EXTRA_ART_DIR}/panel_extra_art.qrc
  DEPENDS ${PANEL_EXTRA_ART_SCRIPT} ${CMAKE_CURRENT_SOURCE_DIR}/resources/art_png.py
  COMMENT "Drawing the property panels' and print monitor's art"
  VERBATIM)
set_source_files_properties(${PANEL_EXTRA_ART_DIR}/qrc_panel_extra_art.cpp PROPERTIES
  GENERATED TRUE SKIP_AUTOMOC ON SKIP_AUTOUIC ON SKIP_AUTORCC ON)
target_sources(plaquette_app PRIVATE ${PANEL_EXTRA_ART_DIR}/qrc_panel_extra_art.cpp)
