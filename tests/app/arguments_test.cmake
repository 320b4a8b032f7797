# Runs the programs with --help, --version, arguments they do not know and without a display.
# -DGAME=tilvora -DCLI=tilvora-cli -DSIM=tilvora-sim -DDRIVE=tilvora-drive -DVERSION=x.y.z
# -DCREDIT=credit line -DLOCALEDIR=the build's catalogues -DWORK=scratch folder

cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/runtime" "${WORK}/home")
file(CHMOD "${WORK}/runtime" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
# A home of its own, so that nothing the game might write lands in the real one.
# No locale either, unless a check names one: the texts are English.
set(env ${CMAKE_COMMAND} -E env "HOME=${WORK}/home" "XDG_RUNTIME_DIR=${WORK}/runtime"
    "XDG_CONFIG_HOME=${WORK}/home/config" "XDG_DATA_HOME=${WORK}/home/data"
    --unset=LANGUAGE --unset=LC_ALL --unset=LC_MESSAGES --unset=LANG
    "TILVORA_LOCALEDIR=${LOCALEDIR}")
# No display at all: --help and --version must not need one.
set(no_display ${env} --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM
    --unset=XDG_SESSION_TYPE)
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
# Without a display the game says so in one line and ends with status 1, before Qt aborts it;
# with a display named but out of reach it ends the same way, after Qt's own lines.
set(no_display_line "tilvora: no display to open the window on \\(DISPLAY and WAYLAND_DISPLAY are unset\\); tilvora-cli plays without one\n")
check("tilvora without a display" 1 "^$" "^${no_display_line}$" ${no_display} "${GAME}")
check("tilvora --bogus without a display" 1 "^$" "^${no_display_line}$" ${no_display} "${GAME}" --bogus)
check("tilvora on a display out of reach" 1 "^$"
      "\ntilvora: the window could not be opened: no display could be reached\n$"
      ${no_display} DISPLAY=:4242 "${GAME}")
# A platform named on the command line is a display: Qt starts, and refuses what it left over.
check("tilvora -platform without a display" 2 "^$" "^tilvora: unknown argument 'stray'"
      ${no_display} "${GAME}" --platform offscreen stray)
check("tilvora-cli --help" 0 "^usage: tilvora-cli [^\n]*\n(.*\n)?$" "^$" ${no_display} "${CLI}" --help)
check("tilvora-cli --version" 0 "^tilvora-cli ${version}\n${credit}\n$" "^$" ${no_display} "${CLI}" --version)
check("tilvora-cli --bogus" 2 "^$" "^usage: tilvora-cli [^\n]*\n$" ${no_display} "${CLI}" --bogus)

# The desktop game speaks the locale's language: LANGUAGE alone is enough, a locale that is not
# generated here still names its language, and "C" by name is English. tilvora-cli speaks
# English whatever the locale, and Indonesian when asked.
set(in_indonesian "^penggunaan: tilvora \\[--help\\]")
check("tilvora --help, LANGUAGE=id" 0 "${in_indonesian}" "^$" ${no_display} LANGUAGE=id "${GAME}" --help)
check("tilvora --help, LANG=id_ID.UTF-8" 0 "${in_indonesian}" "^$" ${no_display} LANG=id_ID.UTF-8 "${GAME}" --help)
check("tilvora --help, LANG=C.UTF-8 LANGUAGE=id" 0 "${in_indonesian}" "^$"
      ${no_display} LANG=C.UTF-8 LANGUAGE=id "${GAME}" --help)
check("tilvora --help, LC_ALL=C LANGUAGE=id" 0 "^usage: tilvora " "^$"
      ${no_display} LC_ALL=C LANGUAGE=id "${GAME}" --help)
check("tilvora --help, LANG=de_DE.UTF-8" 0 "^usage: tilvora " "^$" ${no_display} LANG=de_DE.UTF-8 "${GAME}" --help)
check("tilvora --bogus, LANGUAGE=id" 2 "^$" "^tilvora: argumen tidak dikenal '--bogus' \\(lihat tilvora --help\\)\n$"
      ${offscreen} LANGUAGE=id "${GAME}" --bogus)
check("tilvora-cli, LANGUAGE=id" 0 "^message Starting with discarding 0-0 card\\.\n" "^$"
      ${no_display} LANGUAGE=id LANG=C.UTF-8 "${CLI}" --seed=3 --data-dir=${WORK}/cli-en)
check("tilvora-cli --lang id" 0 "^message Permainan dimulai dengan membuang kartu 0-0\\.\n" "^$"
      ${no_display} "${CLI}" --seed=3 --lang=id --data-dir=${WORK}/cli-id)

# The three command-line programs read their options alike and word each fault alike: the usage
# line, then the same reason in brackets.
check("tilvora-cli --seed=3" 0 "^message Starting with discarding 0-0 card\\.\n" "^$" ${no_display} "${CLI}" --seed=3 --data-dir=${WORK}/cli -- )
check("tilvora-sim --games=2" 0 "^2 games: [^\n]*, seed 3, 1 thread\n" "^$" ${no_display} "${SIM}" --games=2 --seed=3 --)
check("tilvora-drive --steps=10" 0 "^seed 3: 10 steps" "^$" ${no_display} "${DRIVE}" --seed=3 --steps=10 --)
foreach(case IN ITEMS
    "--bogus|unknown option '--bogus'"
    "-x|unknown option '-x'"
    "--seed|--seed needs a value"
    "--seed=1.5|--seed needs an unsigned integer, not '1.5'"
    "--seed;-1|--seed needs an unsigned integer, not '-1'"
    "--seed;1;--seed;2|--seed given twice"
    "--;--seed|unexpected argument '--seed'"
    "extra|unexpected argument 'extra'")
  string(REPLACE "|" ";" parts "${case}")
  list(GET parts -1 reason)
  list(REMOVE_AT parts -1)
  string(REGEX REPLACE "([][+.*()^$?|\\\\])" "\\\\\\1" reason "${reason}")
  foreach(program IN ITEMS CLI SIM DRIVE)
    get_filename_component(name "${${program}}" NAME)
    set(args ${parts})
    if(program STREQUAL "SIM")
      list(PREPEND args --games 1)
    endif()
    # The drive takes an option twice, the last one counting.
    if(program STREQUAL "DRIVE" AND reason MATCHES "twice")
      continue()
    endif()
    check("${name} ${parts}" 2 "^$" "^usage: ${name} [^\n]*  \\(${reason}\\)\n$"
          ${no_display} "${${program}}" ${args})
  endforeach()
endforeach()

# The game's own folders: Qt itself may keep caches under the home.
file(GLOB_RECURSE written "${WORK}/home/config/*" "${WORK}/home/data/*")
if(written)
  string(APPEND failures "\nthe game wrote files although it did not start: ${written}")
endif()
if(failures)
  message(FATAL_ERROR "${failures}")
endif()
