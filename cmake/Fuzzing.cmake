# The fuzz build: every target carries libFuzzer's coverage instrumentation
# and runs under AddressSanitizer and UndefinedBehaviorSanitizer. Assertions
# stay on, since they are checks the fuzzer should trip.
if(GLOWMERE_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "GLOWMERE_FUZZ needs clang and its libFuzzer: configure with -DCMAKE_CXX_COMPILER=clang++")
  endif()
  if(NOT GLOWMERE_SANITIZE STREQUAL "")
    message(FATAL_ERROR "GLOWMERE_FUZZ brings its own sanitizers: leave GLOWMERE_SANITIZE empty")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined
                      -fno-omit-frame-pointer -O2 -g)
  add_link_options(-fsanitize=address,undefined)
endif()
