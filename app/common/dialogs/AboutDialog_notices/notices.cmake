# The about dialog reads these notice texts from the application directory.
set(PLAQUETTE_NOTICE_DIR ${CMAKE_CURRENT_LIST_DIR})
set(PLAQUETTE_NOTICE_FILES
  "PlaquetteLicense.txt" "License.txt" "opencv-3-clause BSD License.txt" "QtToolkitSourceCodeAddress.txt")
foreach(notice IN LISTS PLAQUETTE_NOTICE_FILES)
  configure_file("${PLAQUETTE_NOTICE_DIR}/${notice}" "${PLAQUETTE_APP_DIR}/${notice}" COPYONLY)
endforeach()
