# Run-time data of the shell laid out in the application directory:
# the application typeface and the compiled translations.

# The application typeface is Debian's Noto Sans CJK (the same design, SIL
# Open Font License), copied under the file name the program loads so the
# application directory works on a machine without the package.
set(PLAQUETTE_TYPEFACE_SOURCE /usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc)
set(PLAQUETTE_TYPEFACE ${PLAQUETTE_APP_DIR}/typefaces/SourceHanSansCN-Normal.otf)
add_custom_command(OUTPUT ${PLAQUETTE_TYPEFACE}
  COMMAND ${CMAKE_COMMAND} -E rm -f ${PLAQUETTE_TYPEFACE}
  COMMAND ${CMAKE_COMMAND} -E copy ${PLAQUETTE_TYPEFACE_SOURCE} ${PLAQUETTE_TYPEFACE}
  COMMAND ${CMAKE_COMMAND} -E copy /usr/share/doc/fonts-noto-cjk/copyright ${PLAQUETTE_APP_DIR}/typefaces/LICENSE
  DEPENDS ${PLAQUETTE_TYPEFACE_SOURCE}
  VERBATIM)
add_custom_target(plaquette_typefaces ALL DEPENDS ${PLAQUETTE_TYPEFACE})
add_dependencies(Plaquette plaquette_typefaces)

find_package(Qt5LinguistTools REQUIRED)
file(GLOB PLAQUETTE_TS_FILES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/resources/translations/*.ts)
file(MAKE_DIRECTORY ${PLAQUETTE_APP_DIR}/translations)
set_source_files_properties(${PLAQUETTE_TS_FILES} PROPERTIES OUTPUT_LOCATION ${PLAQUETTE_APP_DIR}/translations)
qt5_add_translation(PLAQUETTE_QM_FILES ${PLAQUETTE_TS_FILES})
add_custom_target(plaquette_translations ALL DEPENDS ${PLAQUETTE_QM_FILES})
add_dependencies(Plaquette plaquette_translations)
