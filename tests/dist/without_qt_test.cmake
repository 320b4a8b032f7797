# Configures the sources without the desktop game where Qt cannot be found, builds
# tilvora-cli, and checks that the home page and the credit line arrive unchanged.
# -DSOURCE=source folder -DWORK=scratch folder -DGENERATOR=generator -DCXX=compiler

cmake_minimum_required(VERSION 3.25)

set(homepage "https://example.test/a\"b\\c?x=1&y=2#top")
set(credit "Credit \"quoted\" \\back\\slash $HOME 'single' %d")

file(REMOVE_RECURSE "${WORK}")
execute_process(
  COMMAND ${CMAKE_COMMAND} -S "${SOURCE}" -B "${WORK}/build" -G "${GENERATOR}"
    "-DCMAKE_CXX_COMPILER=${CXX}" -DCMAKE_BUILD_TYPE=Debug
    -DTILVORA_BUILD_GUI=OFF -DCMAKE_DISABLE_FIND_PACKAGE_Qt6=ON
    "-DTILVORA_HOMEPAGE=${homepage}" "-DTILVORA_CREDIT_LINE=${credit}"
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "configure without Qt failed (${status}):\n${out}${err}")
endif()
execute_process(
  COMMAND ${CMAKE_COMMAND} --build "${WORK}/build" --target tilvora-cli --parallel 4
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "build without Qt failed (${status}):\n${out}${err}")
endif()
file(GLOB_RECURSE cli "${WORK}/build/*/tilvora-cli")

execute_process(COMMAND ${cli} --version OUTPUT_VARIABLE out RESULT_VARIABLE status)
string(FIND "${out}" "\n${credit}\n" at)
if(NOT status EQUAL 0 OR at EQUAL -1)
  message(FATAL_ERROR "--version (${status}) does not end with the credit line:\n${out}")
endif()

file(WRITE "${WORK}/input.txt" "menu homepage\n")
execute_process(COMMAND ${cli} --seed 1 --data-dir "${WORK}/data"
  INPUT_FILE "${WORK}/input.txt" OUTPUT_VARIABLE out RESULT_VARIABLE status)
string(FIND "${out}" "\nbrowser ${homepage}\n" at)
if(NOT status EQUAL 0 OR at EQUAL -1)
  message(FATAL_ERROR "the home page did not arrive as ${homepage}:\n${out}")
endif()
