# Helpers shared by every part of the build.

# plaquette_sources(<var> <dir>...): the C and C++ sources below each directory.
# Sources are globbed so a new file needs no CMake edit; re-run happens on change.
function(plaquette_sources var)
  set(all)
  foreach(dir IN LISTS ARGN)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS
         ${dir}/*.cpp ${dir}/*.c ${dir}/*.h ${dir}/*.hpp ${dir}/*.qrc)
    list(APPEND all ${found})
  endforeach()
  set(${var} ${all} PARENT_SCOPE)
endfunction()

# plaquette_deploy(<target> <subdir>): copy a built binary into the application
# directory (subdir "" for its top level).
function(plaquette_deploy target subdir)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PLAQUETTE_APP_DIR}/${subdir}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_FILE:${target}> ${PLAQUETTE_APP_DIR}/${subdir}
    VERBATIM)
endfunction()

# plaquette_copy_library(<consumer> <library> <dir>): a copy of a shared library
# target in <dir>, made again whenever the library is rebuilt, before <consumer>
# builds (a POST_BUILD copy would wait for the consumer to relink). One rule per
# folder, made by the first consumer that asks for it.
function(plaquette_copy_library consumer lib dir)
  file(RELATIVE_PATH rel ${CMAKE_BINARY_DIR} ${dir})
  string(MAKE_C_IDENTIFIER "copy_${lib}_${rel}" copy)
  if(NOT TARGET ${copy})
    get_target_property(prefix ${lib} PREFIX)
    get_target_property(name ${lib} OUTPUT_NAME)
    set(out ${dir}/${prefix}${name}${CMAKE_SHARED_LIBRARY_SUFFIX})
    add_custom_command(OUTPUT ${out}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
      COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:${lib}> ${out}
      DEPENDS ${lib}
      VERBATIM)
    add_custom_target(${copy} DEPENDS ${out})
  endif()
  add_dependencies(${consumer} ${copy})
endfunction()

# plaquette_sdk_library(<target> <export prefix>...): a plain C++ SDK library with C exports only.
# Everything but the exports is hidden, and the library stays mapped after
# dlclose so a thread that outlives the clear export never runs unmapped code.
# Only names with the given prefixes are exported: a version script also hides
# the C++ library's template code, which default visibility would leak.
function(plaquette_sdk_library target)
  set_target_properties(${target} PROPERTIES PREFIX "" OUTPUT_NAME ${target})
  set(globals "")
  foreach(prefix IN LISTS ARGN)
    string(APPEND globals " ${prefix}*;")
  endforeach()
  set(map ${CMAKE_CURRENT_BINARY_DIR}/${target}.map)
  if(globals)
    file(WRITE ${map} "{ global:${globals} local: *; };\n")
  else()
    file(WRITE ${map} "{ local: *; };\n")
  endif()
  target_link_options(${target} PRIVATE -Wl,-z,nodelete -Wl,--no-undefined -Wl,--version-script=${map})
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${map})
endfunction()

# plaquette_test_code(<target>): code that only tests run is built without
# optimisation: it runs briefly and compiles in half the time; the code under
# test keeps its own flags.
# Threads and OpenMP for all of it alike, so one precompiled header fits every
# test program (the compiler refuses one made with other language options).
function(plaquette_test_code target)
  target_compile_options(${target} PRIVATE -O0 -pthread)
  target_link_libraries(${target} PRIVATE Threads::Threads)
  if(TARGET OpenMP::OpenMP_CXX)
    target_link_libraries(${target} PRIVATE OpenMP::OpenMP_CXX)
  endif()
endfunction()

# plaquette_sanitizer_unoptimised(<target> [KEEP <regex>]): the sanitizer
# build compiles the target's sources without optimisation (in a half to a
# third of the time; the tests' time goes to the sanitizer runtime and Qt),
# except the sources matching <regex>: picture work the tests run at length.
function(plaquette_sanitizer_unoptimised target)
  if(NOT PLAQUETTE_SANITIZE)
    return()
  endif()
  cmake_parse_arguments(U "" "KEEP" "" ${ARGN})
  if(NOT U_KEEP)
    target_compile_options(${target} PRIVATE -O0)
    return()
  endif()
  get_target_property(srcs ${target} SOURCES)
  foreach(src IN LISTS srcs)
    if(src MATCHES "^\\$<" OR src MATCHES "${U_KEEP}" OR NOT src MATCHES "\\.(c|cc|cpp)$")
      continue()
    endif()
    set_property(SOURCE ${src} APPEND PROPERTY COMPILE_OPTIONS -O0)
  endforeach()
endfunction()

# The SDK sources that do the picture work.
set(PLAQUETTE_PICTURE_SOURCES "/render/|/draw/|Images\\.cpp$|Canvas|Film")

# Precompiled headers: clang loads one in a fraction of the time it takes to
# parse the Qt and GoogleTest headers again in each of hundreds of programs.
# gcc gains little from them; they stay off there unless asked for.
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  set(PLAQUETTE_PCH_DEFAULT ON)
else()
  set(PLAQUETTE_PCH_DEFAULT OFF)
endif()
option(PLAQUETTE_PCH "Precompiled headers for the program library and the test programs" ${PLAQUETTE_PCH_DEFAULT})

# plaquette_pch_carrier(<name> HEADERS ... LIBS ...): a target that only builds
# the precompiled header the test programs reuse (REUSE_FROM). It is test code
# and links the fewest libraries its users all link, so its flags and macros
# are a subset of each user's.
function(plaquette_pch_carrier name)
  cmake_parse_arguments(C "" "" "HEADERS;LIBS" ${ARGN})
  set(src ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
  if(NOT EXISTS ${src})
    file(WRITE ${src} "// Carries the precompiled header of the test programs.\n")
  endif()
  add_library(${name} OBJECT ${src})
  set_target_properties(${name} PROPERTIES AUTOMOC OFF AUTORCC OFF AUTOUIC OFF)
  target_link_libraries(${name} PRIVATE ${C_LIBS})
  plaquette_test_code(${name})
  target_precompile_headers(${name} PRIVATE ${C_HEADERS})
endfunction()

# plaquette_reuse_pch(<target> <carrier>): a test program takes the carrier's
# header; it is compiled position-independent like the carrier's object.
function(plaquette_reuse_pch target carrier)
  if(PLAQUETTE_PCH AND TARGET ${carrier})
    target_precompile_headers(${target} REUSE_FROM ${carrier})
    target_compile_options(${target} PRIVATE -fPIC)
  endif()
endfunction()

# plaquette_uses(<out> <wanted> <libs...>): whether <wanted> is among <libs> or
# what they pass on to their users (link-only entries carry no compile flags,
# so a precompiled header made with <wanted>'s flags would not fit there).
function(plaquette_uses out wanted)
  set(stack ${ARGN})
  set(seen "")
  set(${out} OFF PARENT_SCOPE)
  while(stack)
    list(POP_FRONT stack lib)
    if(lib STREQUAL wanted)
      set(${out} ON PARENT_SCOPE)
      return()
    endif()
    if(lib MATCHES "^\\$<" OR NOT TARGET ${lib} OR lib IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${lib})
    get_target_property(deps ${lib} INTERFACE_LINK_LIBRARIES)
    if(deps)
      list(APPEND stack ${deps})
    endif()
  endwhile()
endfunction()

# plaquette_test_pch(<test> <qt> <gtest> <libs>): the carrier whose flags
# the test shares.
function(plaquette_test_pch name qt gtest libs)
  plaquette_uses(uses_app plaquette_app ${libs})
  plaquette_uses(uses_widgets Qt5::Widgets ${libs})
  if(qt AND uses_app)
    plaquette_reuse_pch(${name} plaquette_pch_qt_app)
  elseif(qt AND uses_widgets AND NOT gtest)
    plaquette_reuse_pch(${name} plaquette_pch_qt)
  elseif(gtest)
    plaquette_reuse_pch(${name} plaquette_pch_gtest)
  endif()
endfunction()

# plaquette_moc_if_needed(<target>): the Qt code generator only for targets
# whose sources (or the headers beside them) declare Qt meta-objects.
function(plaquette_moc_if_needed target)
  get_target_property(srcs ${target} SOURCES)
  get_target_property(dir ${target} SOURCE_DIR)
  set(need OFF)
  foreach(src IN LISTS srcs)
    if(src MATCHES "^\\$<")
      continue()
    endif()
    get_filename_component(abs ${src} ABSOLUTE BASE_DIR ${dir})
    get_filename_component(stem ${abs} NAME_WLE)
    get_filename_component(base ${abs} DIRECTORY)
    foreach(f IN ITEMS ${abs} ${base}/${stem}.h ${base}/${stem}.hpp)
      if(f MATCHES "\\.(h|hpp|cpp|cc)$" AND EXISTS ${f})
        file(STRINGS ${f} hits REGEX "Q_OBJECT|Q_GADGET|Q_NAMESPACE" LIMIT_COUNT 1)
        if(hits)
          set(need ON)
          break()
        endif()
      endif()
    endforeach()
    if(need)
      break()
    endif()
  endforeach()
  set_target_properties(${target} PROPERTIES AUTOMOC ${need})
endfunction()

set(PLAQUETTE_TEST_FONTCONFIG ${CMAKE_SOURCE_DIR}/tests/fonts/fonts.conf)

# plaquette_test(<name> LABEL <label> SOURCES ... LIBS ... [QT])
# Registers a test run by ctest with its deliverable's label. Qt tests run
# offscreen with a pinned font set and a fixed hash seed.
function(plaquette_test name)
  cmake_parse_arguments(T "QT;GTEST" "LABEL;TIMEOUT" "SOURCES;LIBS;ENV" ${ARGN})
  # Objects, not an archive: nothing references the constructor inside.
  add_executable(${name} ${T_SOURCES} $<TARGET_OBJECTS:plaquette_private_temp_at_start>)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests/bin)
  target_link_libraries(${name} PRIVATE ${T_LIBS})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests/sim)
  plaquette_test_code(${name})
  plaquette_moc_if_needed(${name})
  if(T_GTEST)
    target_link_libraries(${name} PRIVATE GTest::gtest GTest::gmock GTest::gtest_main)
  endif()
  # Chosen once every directory is read: a test may link a test kit of a
  # directory read after its own.
  # (A deferred call reads its arguments when it runs, so they are written out now.)
  cmake_language(EVAL CODE "cmake_language(DEFER DIRECTORY [[${CMAKE_SOURCE_DIR}]] CALL
    plaquette_test_pch [[${name}]] [[${T_QT}]] [[${T_GTEST}]] [[${T_LIBS}]])")
  if(T_QT)
    target_link_libraries(${name} PRIVATE Qt5::Test)
    # Objects, not an archive: nothing references the constructor inside.
    target_sources(${name} PRIVATE $<TARGET_OBJECTS:plaquette_own_netns_at_start>)
  endif()
  add_test(NAME ${name} COMMAND ${name})
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 300)
  endif()
  set(env
    QT_QPA_PLATFORM=offscreen
    QT_HASH_SEED=0
    FONTCONFIG_FILE=${PLAQUETTE_TEST_FONTCONFIG}
    LANG=C.UTF-8
    PLAQUETTE_SOURCE_DIR=${CMAKE_SOURCE_DIR}
    PLAQUETTE_APP_DIR=${PLAQUETTE_APP_DIR}
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    # Idle OpenMP helpers sleep instead of spinning on the cores the tests
    # running beside them need.
    OMP_WAIT_POLICY=passive)
  if(T_QT)
    # Qt and fontconfig keep caches for the life of the process.
    list(APPEND env ASAN_OPTIONS=detect_leaks=0${PLAQUETTE_ASAN_EXTRA})
  else()
    list(APPEND env ASAN_OPTIONS=detect_leaks=1${PLAQUETTE_ASAN_EXTRA})
  endif()
  list(APPEND env ${T_ENV})
  set_tests_properties(${name} PROPERTIES LABELS ${T_LABEL} TIMEOUT ${T_TIMEOUT} ENVIRONMENT "${env}")
endfunction()
