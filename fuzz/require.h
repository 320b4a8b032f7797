#pragma once

// A property of a fuzz target's answer; a broken one aborts, which libFuzzer reports as a
// crash with the input that caused it, and which fails a replay test.

#include <cstdio>
#include <cstdlib>

namespace tilvora::fuzz {

inline void require(bool holds, const char* what)
{
    if (!holds) {
        std::fprintf(stderr, "property broken: %s\n", what);
        std::abort();
    }
}

}  // namespace tilvora::fuzz
