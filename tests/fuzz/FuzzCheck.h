#pragma once

#include <cstdio>
#include <cstdlib>

// The fuzz targets' oracle besides the sanitizers: a broken promise of the
// code under test aborts, so libFuzzer keeps the input and the corpus replay
// fails.
#define FUZZ_CHECK(condition)                                                                                          \
    do {                                                                                                               \
        if (!(condition)) {                                                                                            \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition);                         \
            std::abort();                                                                                              \
        }                                                                                                              \
    } while (false)

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size);
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
