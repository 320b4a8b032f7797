# Runs the sanitizer probe clean, with a leak and with an unterminated string, each under a
# home folder whose path is long enough to make fontconfig leak, and checks what is reported.
# -DPROBE=sanitizer_probe -DWORK=scratch folder

cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE "${WORK}")
string(REPEAT "h" 120 long)
set(home "${WORK}/${long}")
file(MAKE_DIRECTORY "${home}" "${WORK}/runtime")
file(CHMOD "${WORK}/runtime" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
set(env ${CMAKE_COMMAND} -E env "HOME=${home}" "XDG_RUNTIME_DIR=${WORK}/runtime"
    QT_QPA_PLATFORM=offscreen --unset=ASAN_OPTIONS --unset=LSAN_OPTIONS)

set(failures "")

# probe(NAME MODE STATUS_REGEX ERR_REGEX): the probe's exit status and its error stream, whole.
function(probe name mode status_regex err_regex)
  execute_process(COMMAND ${env} "${PROBE}" ${mode}
    INPUT_FILE /dev/null OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE got
    TIMEOUT 120)
  if(NOT got MATCHES "${status_regex}" OR NOT err MATCHES "${err_regex}")
    string(APPEND failures "\n${name}: status ${got}\n--- stderr:\n${err}")
    set(failures "${failures}" PARENT_SCOPE)
  endif()
endfunction()

probe("no fault" "" "^0$" "^$")
# The leak, and nothing else: the summary counts every leak that no suppression took.
probe("a leak" leak "^[1-9][0-9]*$"
  "ERROR: LeakSanitizer: detected memory leaks\n\nDirect leak of 100 byte\\(s\\) in 1 object\\(s\\) allocated from:\n[^\n]*operator new\\[\\][^\n]*\n[^\n]*leakOnPurpose[^\n]*probe\\.cpp:[0-9]+\n.*\nSUMMARY: AddressSanitizer: 100 byte\\(s\\) leaked in 1 allocation\\(s\\)\\.\n$")
probe("an unterminated string" strndup "^[1-9][0-9]*$"
  "ERROR: AddressSanitizer: heap-buffer-overflow [^\n]*\nREAD of size 5 [^\n]*\n[^\n]*strndup[^\n]*\n[^\n]*copyUnterminated[^\n]*probe\\.cpp:[0-9]+\n")

if(failures)
  message(FATAL_ERROR "${failures}")
endif()
