# Runs tilvora-cli on a script and checks its status and lines; then a bad option.
# -DCLI=program -DSCRIPT=file -DWORK=scratch folder -DHOMEPAGE=the build's home page

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

execute_process(
  COMMAND "${CLI}" --seed 7 --data-dir "${WORK}/data"
  INPUT_FILE "${SCRIPT}"
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err
  RESULT_VARIABLE status)

function(expect condition message)
  if(NOT ${condition})
    message(FATAL_ERROR "${message}\n--- stdout:\n${out}\n--- stderr:\n${err}")
  endif()
endfunction()

set(ok FALSE)
if(status EQUAL 0)
  set(ok TRUE)
endif()
expect(ok "exit status ${status}, not 0")

# No CMake lists here: the state line's brackets would upset them.
foreach(pattern
    "^message Starting with discarding 0-0 card\\.\n"
    "\nmessage Aborting makes you lose this game\nexit\n$")
  set(ok FALSE)
  if(out MATCHES "${pattern}")
    set(ok TRUE)
  endif()
  expect(ok "does not match: ${pattern}")
endforeach()

foreach(wanted
    "\n  Your Cards: Rest of Card "
    "\nerror: unknown command 'dance'\n"
    "\nerror: the slot must be a whole number from 0 to 27, not '28'\n"
    "\nignored: "
    "\nbrowser ${HOMEPAGE}\n")
  string(FIND "${out}" "${wanted}" at)
  set(ok FALSE)
  if(at GREATER -1)
    set(ok TRUE)
  endif()
  expect(ok "missing: ${wanted}")
endforeach()

# The one state line: from its brace to the end of its line.
string(FIND "${out}" "\n{" at REVERSE)
math(EXPR at "${at} + 1")
string(SUBSTRING "${out}" ${at} -1 state)
string(FIND "${state}" "\n" end)
string(SUBSTRING "${state}" 0 ${end} state)
string(JSON infoShown GET "${state}" infoWindow shown)
string(JSON mode GET "${state}" infoWindow mode)
string(JSON statsShown GET "${state}" statistics shown)
string(JSON mainEnabled GET "${state}" mainEnabled)
set(ok FALSE)
if(infoShown AND mode STREQUAL "tips" AND NOT statsShown AND mainEnabled)
  set(ok TRUE)
endif()
expect(ok "state line: infoWindow ${infoShown} ${mode}, statistics ${statsShown}, main ${mainEnabled}")
set(ok FALSE)
if(err STREQUAL "")
  set(ok TRUE)
endif()
expect(ok "unexpected standard error")

# A bad value: one usage line and status 2.
execute_process(
  COMMAND "${CLI}" --data-dir "${WORK}/bad" --seed x
  INPUT_FILE "${SCRIPT}"
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err
  RESULT_VARIABLE status)
set(ok FALSE)
if(status EQUAL 2 AND out STREQUAL "" AND err MATCHES "^usage: tilvora-cli [^\n]*\n$")
  set(ok TRUE)
endif()
expect(ok "a bad option gave status ${status}")
