# Sanitizer and fuzzing builds. Each lives in a build folder of its own.
#
# TIVORA_SANITIZE: every library, program and test with AddressSanitizer and
#   UndefinedBehaviorSanitizer (gcc or clang). Undefined behaviour aborts, so
#   a finding fails the test that met it. Run the tests with the options of
#   tests/sanitize/sanitizer-env.sh (leak detection off, USB test bed preload
#   order).
# TIVORA_FUZZ: clang only. The libraries the parsers need are instrumented for
#   coverage (fuzzer-no-link) and the sanitizers; only tests/fuzz is linked
#   with the libFuzzer driver. Build the target `fuzz_targets`.
option(TIVORA_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(TIVORA_FUZZ "Build the libFuzzer targets of tests/fuzz (clang only)" OFF)

if(TIVORA_FUZZ AND NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "TIVORA_FUZZ needs clang: configure with -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang")
endif()

if(TIVORA_SANITIZE OR TIVORA_FUZZ)
    set(TIVORA_SANITIZER_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    add_compile_options(${TIVORA_SANITIZER_FLAGS})
    # Line tables are all a report needs; -O1 keeps the stacks readable and builds faster.
    foreach(config RELWITHDEBINFO DEBUG)
        string(REGEX REPLACE "-O[0-9s]|-g[0-9]?" "" flags "${CMAKE_CXX_FLAGS_${config}}")
        set(CMAKE_CXX_FLAGS_${config} "${flags} -O1 -g1" CACHE STRING "" FORCE)
        string(REGEX REPLACE "-O[0-9s]|-g[0-9]?" "" flags "${CMAKE_C_FLAGS_${config}}")
        set(CMAKE_C_FLAGS_${config} "${flags} -O1 -g1" CACHE STRING "" FORCE)
    endforeach()
    add_link_options(-fsanitize=address,undefined)
endif()

if(TIVORA_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
    # The libraries the fuzz targets read outside bytes with; nothing else is built.
    set(TIVORA_ONLY app package usb discovery status service CACHE STRING "Subsystems to build" FORCE)
endif()
