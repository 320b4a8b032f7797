# The build's settings as the programs read them: one generated header, so that every program
# gets the same text, whatever characters it holds (no compiler flag has to carry it).

# tilvora_c_string(OUT VALUE): VALUE as a C string literal.
function(tilvora_c_string out value)
  string(REPLACE "\\" "\\\\" value "${value}")
  string(REPLACE "\"" "\\\"" value "${value}")
  string(REPLACE "\n" "\\n" value "${value}")
  string(REPLACE "\r" "\\r" value "${value}")
  string(REPLACE "\t" "\\t" value "${value}")
  set(${out} "\"${value}\"" PARENT_SCOPE)
endfunction()

tilvora_c_string(TILVORA_HOMEPAGE_LITERAL "${TILVORA_HOMEPAGE}")
tilvora_c_string(TILVORA_CREDIT_LINE_LITERAL "${TILVORA_CREDIT_LINE}")
include(GNUInstallDirs)
tilvora_c_string(TILVORA_LOCALEDIR_LITERAL "${CMAKE_INSTALL_FULL_LOCALEDIR}")
configure_file(${CMAKE_CURRENT_LIST_DIR}/version.h.in
               ${PROJECT_BINARY_DIR}/generated/tilvora/version.h @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/build_settings.h.in
               ${PROJECT_BINARY_DIR}/generated/tilvora/build_settings.h @ONLY)
