# One test program per test folder, named after the folder's path under tests/
# (tests/engine/terms builds engine_terms_tests); discovery still runs every
# test as its own process. The program's name is left in VANTOREL_TEST_TARGET.
# TEST_FIXTURES names the folder's fixtures/, or FIXTURES when the folder keeps
# none of its own. UNDER_X names the folder's test files that run under an X
# server of their own: left out when VANTOREL_TESTS_UNDER_X is off.
#
# GoogleTest's headers (and, in the window tests, Qt's) take longer to compile
# than most test files themselves, so they are precompiled. The plain tests all
# reuse one set, built by a target of its own: GCC refuses a precompiled header
# made where a macro on the command line differed, and each test program has
# its own fixture paths. Each window test program builds its own, since Qt's
# test library gives every program a different build folder macro. The window
# tests are those that link the window test helpers.
set(VANTOREL_PLAIN_TEST_HEADERS <gtest/gtest.h> <gmock/gmock.h>
    <algorithm> <filesystem> <fstream> <functional> <map> <memory> <optional>
    <string> <string_view> <vector>)
set(VANTOREL_WINDOW_TEST_HEADERS ${VANTOREL_PLAIN_TEST_HEADERS} ${VANTOREL_QT_HEADERS} <QTest>)

# The tests' own code is optimized lightly: it spends far more time in the
# compiler than in running, and the libraries and programs it tests keep their
# full optimization. A debug build keeps none.
function(vantorel_optimize_lightly target)
  target_compile_options(${target} PRIVATE $<$<NOT:$<CONFIG:Debug>>:-O1>)
endfunction()

# CMake builds a target's precompiled headers only beside a source of its own.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/plain_test_headers.cpp CONTENT "")
add_library(plain_test_headers OBJECT ${PROJECT_BINARY_DIR}/plain_test_headers.cpp)
target_link_libraries(plain_test_headers PRIVATE GTest::gtest GTest::gmock)
vantorel_optimize_lightly(plain_test_headers)
target_precompile_headers(plain_test_headers PRIVATE ${VANTOREL_PLAIN_TEST_HEADERS})

function(vantorel_add_tests)
  cmake_parse_arguments(ARG "" "FIXTURES" "LIBS;UNDER_X" ${ARGN})
  if(NOT ARG_FIXTURES)
    set(ARG_FIXTURES ${CMAKE_CURRENT_SOURCE_DIR}/fixtures)
  endif()
  file(GLOB test_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  if(ARG_UNDER_X AND NOT VANTOREL_TESTS_UNDER_X)
    list(TRANSFORM ARG_UNDER_X PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
    list(REMOVE_ITEM test_sources ${ARG_UNDER_X})
  endif()
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR}/tests ${CMAKE_CURRENT_SOURCE_DIR})
  string(REPLACE "/" "_" folder "${folder}")
  set(target ${folder}_tests)
  add_executable(${target} ${test_sources})
  target_link_libraries(${target} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  # The guard that puts the program globals back after each test, for the
  # program areas the test program links.
  if("test_support" IN_LIST ARG_LIBS)
    target_link_libraries(${target} PRIVATE engine_globals_guard)
  endif()
  foreach(area vuruza_shell pelmora_window tandrel_windows)
    if("${area}" IN_LIST ARG_LIBS)
      string(REGEX REPLACE "_.*" "" program "${area}")
      target_link_libraries(${target} PRIVATE ${program}_globals_guard)
    endif()
  endforeach()
  target_compile_definitions(${target} PRIVATE
    TEST_FIXTURES="${ARG_FIXTURES}"
    TEST_DATA_DIR="${PROJECT_SOURCE_DIR}/data")
  vantorel_optimize_lightly(${target})
  # The compiler runs the program's files take: one a batch of files.
  list(LENGTH test_sources compile_runs)
  if(CMAKE_UNITY_BUILD AND CMAKE_UNITY_BUILD_BATCH_SIZE GREATER 0)
    math(EXPR compile_runs "(${compile_runs} + ${CMAKE_UNITY_BUILD_BATCH_SIZE} - 1) / ${CMAKE_UNITY_BUILD_BATCH_SIZE}")
  endif()
  if("window_test_support" IN_LIST ARG_LIBS)
    # For a program compiled in one run, precompiling is only extra work.
    if(compile_runs GREATER 1)
      target_precompile_headers(${target} PRIVATE ${VANTOREL_WINDOW_TEST_HEADERS})
    endif()
  else()
    target_precompile_headers(${target} REUSE_FROM plain_test_headers)
  endif()
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  set(VANTOREL_TEST_TARGET ${target} PARENT_SCOPE)
endfunction()

# Every global a header of the programs declares is named to the guard that
# puts the globals back after each test, so a new one cannot leak.
add_test(NAME ProgramGlobalsGuard.NamesEveryGlobal
         COMMAND ${PROJECT_SOURCE_DIR}/tests/support/globals/check-guarded-globals ${PROJECT_SOURCE_DIR}/src)
