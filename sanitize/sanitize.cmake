# TILVORA_SANITIZE: every target built with AddressSanitizer and UndefinedBehaviorSanitizer.
# Undefined behaviour aborts instead of printing and going on, so that it fails a test.
set(tilvora_sanitizers -fsanitize=address,undefined -fno-sanitize-recover=undefined)
add_compile_options(${tilvora_sanitizers} -fno-omit-frame-pointer)
add_link_options(${tilvora_sanitizers})

# The suppressions are compiled in as text rather than named by path: the runtimes' option
# strings split at spaces and colons, which a checkout's path may hold.
foreach(kind IN ITEMS asan lsan)
  set(list ${CMAKE_CURRENT_LIST_DIR}/${kind}.supp)
  set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${list})
  file(READ ${list} text)
  string(TOUPPER ${kind} upper)
  tilvora_c_string(TILVORA_${upper}_SUPPRESSIONS_LITERAL "${text}")
endforeach()
configure_file(${CMAKE_CURRENT_LIST_DIR}/suppressions.h.in
               ${PROJECT_BINARY_DIR}/generated/tilvora/sanitizer_suppressions.h @ONLY)

# The runtime options and the suppressions are compiled into every executable, so that ctest,
# a debugger or a plain run of a test all see the same settings.
add_library(tilvora_sanitizer_options OBJECT ${CMAKE_CURRENT_LIST_DIR}/default_options.cpp)
target_include_directories(tilvora_sanitizer_options PRIVATE ${PROJECT_BINARY_DIR}/generated)
link_libraries(tilvora_sanitizer_options)
