# The encoding area calls libVTPQ5x through entry points it loads at run time
# (the header gives their types) and links the dcrf32 reader library.
target_include_directories(plaquette_app PUBLIC ${CMAKE_SOURCE_DIR}/sdk/pq5x/include)
target_link_libraries(plaquette_app PUBLIC dcrf32)
# The port check asks the print scheduler and udev directly.
find_library(CUPS_LIBRARY cups REQUIRED)
pkg_check_modules(ENCODING_UDEV REQUIRED IMPORTED_TARGET libudev)
target_link_libraries(plaquette_app PUBLIC ${CUPS_LIBRARY} PkgConfig::ENCODING_UDEV)
