# Runs both programs with --help, --version and arguments they do not know.
# -DGAME=tilvora -DCLI=tilvora-cli -DVERSION=x.y.z -DCREDIT=credit line -DWORK=scratch folder

cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/runtime" "${WORK}/home")
file(CHMOD "${WORK}/runtime" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
# A home of its own, so that nothing the game might write lands in the real one.
set(env ${CMAKE_COMMAND} -E env "HOME=${WORK}/home" "XDG_RUNTIME_DIR=${WORK}/runtime"
    "XDG_CONFIG_HOME=${WORK}/home/config" "XDG_DATA_HOME=${WORK}/home/data")
# No display at all: --help and --version must not need one.
set(no_display ${env} --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM)
set(offscreen ${env} QT_QPA_PLATFORM=offscreen)

set(failures "")

# check(NAME STATUS OUT_REGEX ERR_REGEX COMMAND...): the status and both outputs, whole.
function(check name status out_regex err_regex)
  execute_process(COMMAND ${ARGN}
    INPUT_FILE /dev/null OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE got
    TIMEOUT 60)
  if(NOT got STREQUAL "${status}" OR NOT out MATCHES "${out_regex}" OR NOT err MATCHES "${err_regex}")
    string(APPEND failures "\n${name}: status ${got} (wanted ${status})\n--- stdout:\n${out}--- stderr:\n${err}")
    set(failures "${failures}" PARENT_SCOPE)
  endif()
endfunction()

string(REGEX REPLACE "([][+.*()^$?|\\\\])" "\\\\\\1" credit "${CREDIT}")
string(REPLACE "." "\\." version "${VERSION}")

check("tilvora --help" 0 "^usage: tilvora \\[--help\\] [^\n]*\n(.*\n)?$" "^$" ${no_display} "${GAME}" --help)
check("tilvora -h" 0 "^usage: tilvora " "^$" ${no_display} "${GAME}" -h)
check("tilvora --version" 0 "^tilvora ${version}\n${credit}\n$" "^$" ${no_display} "${GAME}" --version)
check("tilvora --bogus" 2 "^$" "^tilvora: unknown argument '--bogus' \\(see tilvora --help\\)\n$"
      ${offscreen} "${GAME}" --bogus)
# Qt's own options are Qt's; only what is left over is refused.
check("tilvora with Qt options" 2 "^$" "^tilvora: unknown argument 'stray' \\(see tilvora --help\\)\n$"
      ${offscreen} "${GAME}" -platform offscreen -reverse stray)
check("tilvora-cli --help" 0 "^usage: tilvora-cli [^\n]*\n(.*\n)?$" "^$" ${no_display} "${CLI}" --help)
check("tilvora-cli --version" 0 "^tilvora-cli ${version}\n${credit}\n$" "^$" ${no_display} "${CLI}" --version)
check("tilvora-cli --bogus" 2 "^$" "^usage: tilvora-cli [^\n]*\n$" ${no_display} "${CLI}" --bogus)

# The game's own folders: Qt itself may keep caches under the home.
file(GLOB_RECURSE written "${WORK}/home/config/*" "${WORK}/home/data/*")
if(written)
  string(APPEND failures "\nthe game wrote files although it did not start: ${written}")
endif()
if(failures)
  message(FATAL_ERROR "${failures}")
endif()
