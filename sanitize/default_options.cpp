// Defaults for the sanitizer runtimes of a TILVORA_SANITIZE build; variables such as
// ASAN_OPTIONS set in the environment still override them, and a suppressions file named
// there is read besides the lists compiled in here.

#include "tilvora/sanitizer_suppressions.h"

extern "C" {

const char* __asan_default_options()
{
    // Not detect_stack_use_after_return: it more than doubles the time of the whole-game
    // tests for a kind of fault that the other checks and the fuzzers also reach.
    return "detect_leaks=1:strict_string_checks=1:check_initialization_order=1"
           ":strict_init_order=1";
}

const char* __asan_default_suppressions()
{
    return tilvora::kAsanSuppressions;
}

const char* __ubsan_default_options()
{
    return "print_stacktrace=1:halt_on_error=1";
}

const char* __lsan_default_options()
{
    // A suppressed leak would otherwise print its table at every exit, and what a program
    // writes on its error stream is part of what the tests check.
    return "print_suppressions=0";
}

const char* __lsan_default_suppressions()
{
    return tilvora::kLsanSuppressions;
}

}  // extern "C"
