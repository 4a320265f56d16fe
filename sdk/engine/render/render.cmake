# Canvas engine: the shared image class and text surface, zint, Little CMS,
# libjpeg (ICC chunks), LZO for the planes, OpenMP row loops; the profiles and the font aliases
# are laid in the SDK folder (and beside the test and benchmark programs,
# which link the objects in).
find_package(PkgConfig REQUIRED)
find_package(OpenMP REQUIRED COMPONENTS CXX)
find_package(JPEG REQUIRED)
pkg_check_modules(T710_RENDER REQUIRED IMPORTED_TARGET lcms2 lzo2)
find_library(T710_ZINT zint REQUIRED)
target_link_libraries(t710_engine PUBLIC cximage textsurface PkgConfig::T710_RENDER JPEG::JPEG ${T710_ZINT}
  OpenMP::OpenMP_CXX)

set(T710_CMYK_SOURCE /usr/share/color/icc/ghostscript/default_cmyk.icc CACHE FILEPATH
    "CMYK profile laid beside libVTRetransfer710App as RSWOP.icm (from libgs-common)")
add_executable(t710_make_profiles ${CMAKE_CURRENT_SOURCE_DIR}/render/profiles/make_retransfer_profiles.cc)
target_link_libraries(t710_make_profiles PRIVATE PkgConfig::T710_RENDER)
set(T710_RENDER_DATA ${CMAKE_CURRENT_BINARY_DIR}/render-data)
set(T710_RENDER_FILES ${T710_RENDER_DATA}/VTRCPCLR_44_V2_1.icm "${T710_RENDER_DATA}/sRGB Color Space Profile.icm"
    ${T710_RENDER_DATA}/RSWOP.icm ${T710_RENDER_DATA}/VTFontAlias.txt)
add_custom_command(
  OUTPUT ${T710_RENDER_FILES}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${T710_RENDER_DATA}
  COMMAND t710_make_profiles ${T710_RENDER_DATA}/VTRCPCLR_44_V2_1.icm "${T710_RENDER_DATA}/sRGB Color Space Profile.icm"
  COMMAND ${CMAKE_COMMAND} -E copy ${T710_CMYK_SOURCE} ${T710_RENDER_DATA}/RSWOP.icm
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/platform/textsurface/VTFontAlias.txt ${T710_RENDER_DATA}/VTFontAlias.txt
  DEPENDS t710_make_profiles ${T710_CMYK_SOURCE} ${CMAKE_SOURCE_DIR}/platform/textsurface/VTFontAlias.txt
  VERBATIM)
set(T710_RENDER_COPY)
foreach(dir IN ITEMS ${CMAKE_BINARY_DIR}/SDK/Retransfer710 ${CMAKE_BINARY_DIR}/tests/bin ${CMAKE_BINARY_DIR}/bench/bin)
  list(APPEND T710_RENDER_COPY COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
       COMMAND ${CMAKE_COMMAND} -E copy_if_different ${T710_RENDER_FILES} ${dir})
endforeach()
add_custom_target(t710_render_data ALL ${T710_RENDER_COPY} DEPENDS ${T710_RENDER_FILES} VERBATIM)
add_dependencies(t710_engine t710_render_data)
