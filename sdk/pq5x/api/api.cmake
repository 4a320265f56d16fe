# The API layer of libVTPQ5x: cJSON for the JSON commands, TinyXML for the
# settings file, and the configuration document scrambled at build time.
pkg_check_modules(PQ5X_API_DEPS REQUIRED IMPORTED_TARGET libcjson tinyxml)
target_link_libraries(pq5x_objects PUBLIC PkgConfig::PQ5X_API_DEPS)

set(PQ5X_LIBDIR ${PLAQUETTE_APP_DIR}/library/PQ5X)
set(PQ5X_CFG_SOURCE ${CMAKE_CURRENT_SOURCE_DIR}/api/cfg/VTPQ5x_Cfg.xml)
set(PQ5X_CFG_OUTPUT ${PQ5X_LIBDIR}/VTPQ5x_Cfg)
set(PQ5X_XML_SOURCE ${CMAKE_CURRENT_SOURCE_DIR}/api/cfg/VTPQ5x.xml)
set(PQ5X_XML_OUTPUT ${PQ5X_LIBDIR}/VTPQ5x.xml)
add_custom_command(OUTPUT ${PQ5X_CFG_OUTPUT}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${PQ5X_LIBDIR}
  COMMAND $<TARGET_FILE:pq5x_scramble_img> ${PQ5X_CFG_SOURCE} ${PQ5X_CFG_OUTPUT}
  DEPENDS pq5x_scramble_img ${PQ5X_CFG_SOURCE}
  COMMENT "Scrambling the configuration document into VTPQ5x_Cfg"
  VERBATIM)
add_custom_command(OUTPUT ${PQ5X_XML_OUTPUT}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${PQ5X_LIBDIR}
  COMMAND ${CMAKE_COMMAND} -E copy ${PQ5X_XML_SOURCE} ${PQ5X_XML_OUTPUT}
  DEPENDS ${PQ5X_XML_SOURCE}
  VERBATIM)
add_custom_target(pq5x_api_files ALL DEPENDS ${PQ5X_CFG_OUTPUT} ${PQ5X_XML_OUTPUT})
add_dependencies(libVTPQ5x pq5x_api_files)
set(PQ5X_LIBDIR ${PQ5X_LIBDIR} CACHE INTERNAL "")
set(PQ5X_CFG_SOURCE ${PQ5X_CFG_SOURCE} CACHE INTERNAL "")
set(PQ5X_XML_SOURCE ${PQ5X_XML_SOURCE} CACHE INTERNAL "")
