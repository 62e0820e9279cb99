# One test program per test folder, named after the folder's path under tests/
# (tests/engine/terms builds engine_terms_tests); discovery still runs every
# test as its own process. The program's name is left in VANTOREL_TEST_TARGET.
# TEST_FIXTURES names the folder's fixtures/, or FIXTURES when the folder keeps
# none of its own.
function(vantorel_add_tests)
  cmake_parse_arguments(ARG "" "FIXTURES" "LIBS" ${ARGN})
  if(NOT ARG_FIXTURES)
    set(ARG_FIXTURES ${CMAKE_CURRENT_SOURCE_DIR}/fixtures)
  endif()
  file(GLOB test_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR}/tests ${CMAKE_CURRENT_SOURCE_DIR})
  string(REPLACE "/" "_" folder "${folder}")
  set(target ${folder}_tests)
  add_executable(${target} ${test_sources})
  target_link_libraries(${target} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${target} PRIVATE
    TEST_FIXTURES="${ARG_FIXTURES}"
    TEST_DATA_DIR="${PROJECT_SOURCE_DIR}/data")
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  set(VANTOREL_TEST_TARGET ${target} PARENT_SCOPE)
endfunction()
