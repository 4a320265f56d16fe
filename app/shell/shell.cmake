# Run-time data of the shell laid out in the application directory:
# the application typeface and the compiled translations.

# The application typeface is Debian's Noto Sans CJK (the same design),
# linked under the file name the program loads.
set(PLAQUETTE_TYPEFACE_SOURCE /usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc)
add_custom_target(plaquette_typefaces ALL
  COMMAND ${CMAKE_COMMAND} -E make_directory ${PLAQUETTE_APP_DIR}/typefaces
  COMMAND ${CMAKE_COMMAND} -E create_symlink ${PLAQUETTE_TYPEFACE_SOURCE}
          ${PLAQUETTE_APP_DIR}/typefaces/SourceHanSansCN-Normal.otf
  VERBATIM)
add_dependencies(Plaquette plaquette_typefaces)

find_package(Qt5LinguistTools REQUIRED)
file(GLOB PLAQUETTE_TS_FILES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/resources/translations/*.ts)
file(MAKE_DIRECTORY ${PLAQUETTE_APP_DIR}/translations)
set_source_files_properties(${PLAQUETTE_TS_FILES} PROPERTIES OUTPUT_LOCATION ${PLAQUETTE_APP_DIR}/translations)
qt5_add_translation(PLAQUETTE_QM_FILES ${PLAQUETTE_TS_FILES})
add_custom_target(plaquette_translations ALL DEPENDS ${PLAQUETTE_QM_FILES})
add_dependencies(Plaquette plaquette_translations)
