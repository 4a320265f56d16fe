# The camera dialog: Qt Multimedia for the camera, OpenCV for face detection
# and photo enhancement; the detector's cascade sits beside the program.
find_package(Qt5 REQUIRED COMPONENTS Multimedia)
find_package(OpenCV REQUIRED COMPONENTS core imgproc objdetect)
target_link_libraries(plaquette_app PUBLIC Qt5::Multimedia ${OpenCV_LIBS})
target_include_directories(plaquette_app SYSTEM PUBLIC ${OpenCV_INCLUDE_DIRS})
find_file(PLAQUETTE_FACE_CASCADE haarcascade_frontalface_alt.xml
  PATHS /usr/share/opencv4/haarcascades /usr/share/opencv/haarcascades REQUIRED NO_DEFAULT_PATH)
configure_file(${PLAQUETTE_FACE_CASCADE} ${PLAQUETTE_APP_DIR}/haarcascade_frontalface_alt.xml COPYONLY)
