# ODBC data sources are listed through the driver manager (unixODBC).
pkg_check_modules(ODBC REQUIRED IMPORTED_TARGET odbc)
target_link_libraries(plaquette_app PUBLIC PkgConfig::ODBC)
# The program loads the colour library and its profiles from its own directory.
add_dependencies(Plaquette lcms_DLL32)
# The about dialog's notice files go into the application directory.
include(${CMAKE_CURRENT_SOURCE_DIR}/common/dialogs/AboutDialog_notices/notices.cmake)
# The dialogs ask the X server whether a compositing manager runs.
pkg_check_modules(XCB REQUIRED IMPORTED_TARGET xcb)
target_link_libraries(plaquette_app PRIVATE PkgConfig::XCB)
