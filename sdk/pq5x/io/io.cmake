# The I/O layer of libVTPQ5x: USB through libusb-1.0 and udev, and the
# command table scrambled from its readable source at build time.
pkg_check_modules(PQ5X_IO_DEPS REQUIRED IMPORTED_TARGET libusb-1.0 libudev)
target_link_libraries(pq5x_objects PUBLIC PkgConfig::PQ5X_IO_DEPS)
target_link_libraries(vtsdk_shared_objects PUBLIC PkgConfig::PQ5X_IO_DEPS)

set(PQ5X_CMDTABLE_SOURCE ${CMAKE_CURRENT_SOURCE_DIR}/io/cmdtable/VTPQ5x_Img.txt)
set(PQ5X_CMDTABLE_OUTPUT ${PLAQUETTE_APP_DIR}/library/PQ5X/VTPQ5x_Img)

# A host tool, built like any other program of the build.
add_executable(pq5x_scramble_img io/cmdtable/scramble_img.cc)
target_include_directories(pq5x_scramble_img PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
set_target_properties(pq5x_scramble_img PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)

add_custom_command(OUTPUT ${PQ5X_CMDTABLE_OUTPUT}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${PLAQUETTE_APP_DIR}/library/PQ5X
  COMMAND $<TARGET_FILE:pq5x_scramble_img> ${PQ5X_CMDTABLE_SOURCE} ${PQ5X_CMDTABLE_OUTPUT}
  DEPENDS pq5x_scramble_img ${PQ5X_CMDTABLE_SOURCE}
  COMMENT "Scrambling the printer command table into VTPQ5x_Img"
  VERBATIM)
add_custom_target(pq5x_cmdtable ALL DEPENDS ${PQ5X_CMDTABLE_OUTPUT})
add_dependencies(libVTPQ5x pq5x_cmdtable)
# Where tests and the simulated printer find the readable and the stored table.
set(PQ5X_CMDTABLE_SOURCE ${PQ5X_CMDTABLE_SOURCE} CACHE INTERNAL "")
set(PQ5X_CMDTABLE_OUTPUT ${PQ5X_CMDTABLE_OUTPUT} CACHE INTERNAL "")
