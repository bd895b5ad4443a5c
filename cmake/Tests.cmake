# redditi_add_tests(<target> <folder> LIBS <libs...>)
# One GoogleTest executable per folder's tests/; every test case is registered with CTest so
# that `ctest -j` runs them in parallel.
function(redditi_add_tests target folder)
  cmake_parse_arguments(T "" "" "LIBS" ${ARGN})
  file(GLOB _src CONFIGURE_DEPENDS ${folder}/tests/*.cpp)
  if(NOT _src)
    return()
  endif()
  add_executable(${target} ${_src})
  target_link_libraries(${target} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main Threads::Threads)
  target_compile_definitions(${target} PRIVATE
    REDDITI_DATA_DIR="${REDDITI_DATA_DIR}"
    REDDITI_BIN_DIR="${CMAKE_RUNTIME_OUTPUT_DIRECTORY}")
  gtest_discover_tests(${target}
    DISCOVERY_TIMEOUT 60
    PROPERTIES ${REDDITI_PROPRIETA_TEST})
endfunction()

# redditi_library(<target> <SHARED|STATIC> <folder> LIBS <libs...>)
# A deliverable built from the sources of one folder (globbed); its tests/ become <target>_tests.
function(redditi_library target kind folder)
  cmake_parse_arguments(L "" "" "LIBS;TESTLIBS" ${ARGN})
  file(GLOB _src CONFIGURE_DEPENDS ${folder}/*.cpp)
  if(NOT _src)
    return()
  endif()
  add_library(${target} ${kind} ${_src})
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC ${L_LIBS})
  target_compile_definitions(${target} PRIVATE REDDITI_DATA_DIR="${REDDITI_DATA_DIR}")
  redditi_add_tests(${target}_tests ${folder} LIBS ${target} ${L_TESTLIBS})
endfunction()

# redditi_registra_test(<target> [definitions...])
# A test executable of windows or artefacts: the definitions given, the data, binary and artefacts
# folders as compile definitions, and every test case registered with CTest.
function(redditi_registra_test target)
  target_compile_definitions(${target} PRIVATE ${ARGN}
    REDDITI_DATA_DIR="${REDDITI_DATA_DIR}"
    REDDITI_BIN_DIR="${CMAKE_RUNTIME_OUTPUT_DIRECTORY}"
    REDDITI_ARTEFATTI="${CMAKE_BINARY_DIR}/artefatti")
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60
    PROPERTIES ${REDDITI_PROPRIETA_TEST})
endfunction()

# redditi_collega_supporto_prove(<folder>)
# Links the test-support library (test_support/) into every test and benchmark program of the
# folder and of the folders below it, however the folder made the program (redditi_add_tests,
# redditi_registra_test or a bare add_executable): a program named "*_tests" or "*_bench". The
# top CMakeLists.txt calls it once, after every folder is added; no deliverable links the library.
function(redditi_collega_supporto_prove cartella)
  get_property(_bersagli DIRECTORY ${cartella} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(_b ${_bersagli})
    get_target_property(_tipo ${_b} TYPE)
    if(_tipo STREQUAL "EXECUTABLE" AND _b MATCHES "_(tests|bench)$")
      target_link_libraries(${_b} PRIVATE test_support)
    endif()
  endforeach()
  get_property(_sotto DIRECTORY ${cartella} PROPERTY SUBDIRECTORIES)
  foreach(_s ${_sotto})
    redditi_collega_supporto_prove(${_s})
  endforeach()
endfunction()
