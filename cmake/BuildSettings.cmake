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
# A package installs under a prefix of its own: the programs find the catalogues beside them.
set(games_dir "${TILVORA_INSTALL_GAMESDIR}")
if(NOT IS_ABSOLUTE "${games_dir}")
  set(games_dir "${CMAKE_INSTALL_PREFIX}/${games_dir}")
endif()
file(RELATIVE_PATH locale_from_games "${games_dir}" "${CMAKE_INSTALL_FULL_LOCALEDIR}")
tilvora_c_string(TILVORA_LOCALEDIR_FROM_PROGRAMS_LITERAL "${locale_from_games}")
configure_file(${CMAKE_CURRENT_LIST_DIR}/version.h.in
               ${PROJECT_BINARY_DIR}/generated/tilvora/version.h @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/build_settings.h.in
               ${PROJECT_BINARY_DIR}/generated/tilvora/build_settings.h @ONLY)
