# Card-face rendering: the image class, zint, Little CMS, FreeType and
# fontconfig, librsvg for SVG; the colour profiles and the font aliases are
# laid beside the library (and beside the test programs, which link it in).
find_package(PkgConfig REQUIRED)
pkg_check_modules(PQ5X_RENDER REQUIRED IMPORTED_TARGET lcms2 freetype2 fontconfig librsvg-2.0 cairo)
find_library(PQ5X_ZINT zint REQUIRED)
target_link_libraries(pq5x_objects PUBLIC cximage textsurface PkgConfig::PQ5X_RENDER ${PQ5X_ZINT})

set(PQ5X_CMYK_SOURCE /usr/share/color/icc/ghostscript/default_cmyk.icc CACHE FILEPATH
    "CMYK profile laid beside libVTPQ5x as RSWOP.dat (from libgs-common)")
add_executable(pq5x_make_printer_profile ${CMAKE_CURRENT_SOURCE_DIR}/render/profiles/make_printer_profile.cc)
target_link_libraries(pq5x_make_printer_profile PRIVATE PkgConfig::PQ5X_RENDER)
set(PQ5X_RENDER_DATA ${CMAKE_CURRENT_BINARY_DIR}/render-data)
add_custom_command(
  OUTPUT ${PQ5X_RENDER_DATA}/DODO710DOV.dat ${PQ5X_RENDER_DATA}/RSWOP.dat ${PQ5X_RENDER_DATA}/VTFontAlias.txt
  COMMAND ${CMAKE_COMMAND} -E make_directory ${PQ5X_RENDER_DATA}
  COMMAND pq5x_make_printer_profile ${PQ5X_RENDER_DATA}/DODO710DOV.dat
  COMMAND ${CMAKE_COMMAND} -E copy ${PQ5X_CMYK_SOURCE} ${PQ5X_RENDER_DATA}/RSWOP.dat
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/platform/textsurface/VTFontAlias.txt ${PQ5X_RENDER_DATA}/VTFontAlias.txt
  DEPENDS pq5x_make_printer_profile ${PQ5X_CMYK_SOURCE} ${CMAKE_SOURCE_DIR}/platform/textsurface/VTFontAlias.txt
  VERBATIM)
set(PQ5X_RENDER_DATA_DIRS ${PLAQUETTE_APP_DIR}/library/PQ5X ${CMAKE_LIBRARY_OUTPUT_DIRECTORY}
    ${CMAKE_BINARY_DIR}/tests/bin ${CMAKE_BINARY_DIR}/bench/bin)
set(PQ5X_RENDER_COPY)
foreach(dir IN LISTS PQ5X_RENDER_DATA_DIRS)
  list(APPEND PQ5X_RENDER_COPY COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
       COMMAND ${CMAKE_COMMAND} -E copy_if_different ${PQ5X_RENDER_DATA}/DODO710DOV.dat
               ${PQ5X_RENDER_DATA}/RSWOP.dat ${PQ5X_RENDER_DATA}/VTFontAlias.txt ${dir})
endforeach()
add_custom_target(pq5x_render_data ALL ${PQ5X_RENDER_COPY}
  DEPENDS ${PQ5X_RENDER_DATA}/DODO710DOV.dat ${PQ5X_RENDER_DATA}/RSWOP.dat ${PQ5X_RENDER_DATA}/VTFontAlias.txt)
add_dependencies(pq5x_objects pq5x_render_data)
