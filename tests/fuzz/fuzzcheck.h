#pragma once
// What a fuzz target asserts: a broken invariant stops the run with the input that broke it.

#include <cstdio>
#include <cstdlib>

#define VARKO_FUZZ_CHECK(condition)                                                                \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "%s:%d: invariant broken: %s\n", __FILE__, __LINE__, #condition); \
            std::abort();                                                                          \
        }                                                                                          \
    } while (false)
