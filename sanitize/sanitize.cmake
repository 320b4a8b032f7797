# TILVORA_SANITIZE: every target built with AddressSanitizer and UndefinedBehaviorSanitizer.
# Undefined behaviour aborts instead of printing and going on, so that it fails a test.
set(tilvora_sanitizers -fsanitize=address,undefined -fno-sanitize-recover=undefined)
add_compile_options(${tilvora_sanitizers} -fno-omit-frame-pointer)
add_link_options(${tilvora_sanitizers})

# The runtime options and the leak suppressions are compiled into every executable, so that
# ctest, a debugger or a plain run of a test all see the same settings.
add_library(tilvora_sanitizer_options OBJECT ${CMAKE_CURRENT_LIST_DIR}/default_options.cpp)
target_compile_definitions(tilvora_sanitizer_options PRIVATE
  "TILVORA_LSAN_SUPPRESSIONS=\"${CMAKE_CURRENT_LIST_DIR}/lsan.supp\"")
link_libraries(tilvora_sanitizer_options)
