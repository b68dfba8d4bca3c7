#pragma once
// What a harness asserts: a broken rule aborts, which libFuzzer reports as a crash
// with its input, and the replay test as a failure. Active in every build type.

#include <cstdio>
#include <cstdlib>

#define FUZZ_CHECK(condition)                                                                \
    do {                                                                                     \
        if (!(condition)) {                                                                  \
            std::fprintf(stderr, "%s:%d: broken: %s\n", __FILE__, __LINE__, #condition);     \
            std::abort();                                                                    \
        }                                                                                    \
    } while (false)
