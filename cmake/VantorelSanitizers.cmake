# VANTOREL_SANITIZE builds everything with AddressSanitizer and UndefinedBehaviorSanitizer.
# Undefined behaviour stops the program, so a test that meets it fails instead of printing a line
# nobody reads. .ci/sanitizer-suite builds and runs the tests this way, with the options and the
# leak suppressions (cmake/sanitizer-suppressions.txt) they need.
option(VANTOREL_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
# VANTOREL_BUILD_FUZZ adds the libFuzzer targets of fuzz/ and needs clang; .ci/fuzz-run builds
# and runs them.
option(VANTOREL_BUILD_FUZZ "Build the libFuzzer targets (clang)" OFF)

set(vantorel_sanitizer_flags -fsanitize=address,undefined -fno-sanitize-recover=all
    -fno-omit-frame-pointer)
if(VANTOREL_BUILD_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "VANTOREL_BUILD_FUZZ needs clang: configure with -DCMAKE_CXX_COMPILER=clang++")
  endif()
  # Every library is instrumented for coverage; only the fuzz programs get libFuzzer's main.
  add_compile_options(-fsanitize=fuzzer-no-link ${vantorel_sanitizer_flags})
  add_link_options(${vantorel_sanitizer_flags})
elseif(VANTOREL_SANITIZE)
  add_compile_options(${vantorel_sanitizer_flags})
  add_link_options(${vantorel_sanitizer_flags})
  # With the sanitizers' checks woven in, GCC 12 takes the std::function inside
  # libstdc++'s std::regex for uninitialized. The normal build compiles the same
  # code with this warning on and stays silent, so it still speaks for ours.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options(-Wno-maybe-uninitialized)
  endif()
endif()
