# Installs the build under /usr in a scratch DESTDIR, then checks what landed: every file in its
# place, the launcher and the metainfo accepted by Debian's validators, and the files agreeing
# with each other (the launcher's program and icon, the icons' sizes, the screenshot's size).
# -DBUILD=build folder -DSOURCE=source folder -DWORK=scratch folder -DGUI=ON|OFF
# -DGAMESDIR=games folder -DDESKTOP_FILE_VALIDATE=program -DAPPSTREAMCLI=program -DSIZES=icon sizes, comma-separated

cmake_minimum_required(VERSION 3.25)

set(id org.tilvora.Tilvora)
string(REPLACE "," ";" SIZES "${SIZES}")
set(failures "")
macro(fail text)
  string(APPEND failures "\n${text}")
endmacro()

file(REMOVE_RECURSE "${WORK}")
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env "DESTDIR=${WORK}/root" ${CMAKE_COMMAND} --install "${BUILD}" --prefix /usr
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${status}):\n${out}${err}")
endif()
set(usr "${WORK}/root/usr")
set(games "${GAMESDIR}")
if(NOT IS_ABSOLUTE "${games}")
  set(games "/usr/${games}")
endif()

set(expected
  "${WORK}/root${games}/tilvora-cli"
  "${usr}/share/man/man6/tilvora-cli.6.gz"
  "${usr}/share/man/id/man6/tilvora-cli.6.gz"
  "${usr}/share/doc/tilvora/copyright"
  "${usr}/share/doc/tilvora/changelog.gz"
  "${usr}/share/locale/id/LC_MESSAGES/tilvora.mo")
if(GUI)
  list(APPEND expected
    "${WORK}/root${games}/tilvora"
    "${usr}/share/man/man6/tilvora.6.gz"
    "${usr}/share/man/id/man6/tilvora.6.gz"
    "${usr}/share/applications/${id}.desktop"
    "${usr}/share/metainfo/${id}.metainfo.xml"
    "${usr}/share/icons/hicolor/scalable/apps/${id}.svg")
  foreach(size IN LISTS SIZES)
    list(APPEND expected "${usr}/share/icons/hicolor/${size}x${size}/apps/${id}.png")
  endforeach()
endif()
foreach(file IN LISTS expected)
  if(NOT EXISTS "${file}")
    fail("not installed: ${file}")
  endif()
endforeach()
file(GLOB_RECURSE installed "${WORK}/root/*")
foreach(file IN LISTS installed)
  if(NOT file IN_LIST expected)
    fail("installed, but not expected: ${file}")
  endif()
endforeach()
# Manual pages are compressed (the first two bytes of gzip) and groff reads them without a
# warning; the Indonesian ones are Indonesian.
find_program(GZIP gzip)
find_program(GROFF groff)
foreach(page IN ITEMS man6/tilvora-cli man6/tilvora id/man6/tilvora-cli id/man6/tilvora)
  set(file "${usr}/share/man/${page}.6.gz")
  if(NOT EXISTS "${file}")
    continue()
  endif()
  file(READ "${file}" magic LIMIT 2 HEX)
  if(NOT magic STREQUAL "1f8b")
    fail("${file} is not compressed")
    continue()
  endif()
  if(NOT GZIP OR NOT GROFF)
    fail("gzip or groff not found (Debian: gzip, groff-base)")
    break()
  endif()
  execute_process(COMMAND "${GZIP}" -dc "${file}" COMMAND "${GROFF}" -ww -z -man
    RESULTS_VARIABLE statuses ERROR_VARIABLE warnings)
  if(NOT statuses STREQUAL "0;0" OR NOT warnings STREQUAL "")
    fail("groff on ${file} (${statuses}):\n${warnings}")
  endif()
  if(page MATCHES "^id/")
    execute_process(COMMAND "${GZIP}" -dc "${file}" OUTPUT_VARIABLE roff)
    if(NOT roff MATCHES "\n\\.SH NAMA\n.*\n\\.SH DESKRIPSI\n")
      fail("${file} is not the Indonesian page")
    endif()
  endif()
endforeach()

if(GUI)
  # The validators: quiet and content.
  set(desktop "${usr}/share/applications/${id}.desktop")
  set(metainfo "${usr}/share/metainfo/${id}.metainfo.xml")
  if(NOT DESKTOP_FILE_VALIDATE)
    fail("desktop-file-validate not found (Debian: desktop-file-utils)")
  else()
    execute_process(COMMAND "${DESKTOP_FILE_VALIDATE}" "${desktop}"
      OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
    if(NOT status EQUAL 0 OR NOT "${out}${err}" STREQUAL "")
      fail("desktop-file-validate (${status}):\n${out}${err}")
    endif()
  endif()
  if(NOT APPSTREAMCLI)
    fail("appstreamcli not found (Debian: appstream)")
  else()
    execute_process(COMMAND "${APPSTREAMCLI}" validate --no-net --explain "${metainfo}"
      OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
      fail("appstreamcli validate (${status}):\n${out}${err}")
    endif()
  endif()

  # The launcher starts the installed game and shows the installed icon.
  file(STRINGS "${desktop}" exec REGEX "^Exec=")
  if(NOT exec STREQUAL "Exec=${games}/tilvora")
    fail("the launcher runs '${exec}', not ${games}/tilvora")
  endif()
  file(STRINGS "${desktop}" icon REGEX "^Icon=")
  if(NOT icon STREQUAL "Icon=${id}")
    fail("the launcher shows '${icon}', not the installed ${id}")
  endif()
  file(READ "${metainfo}" xml)
  if(NOT xml MATCHES "<launchable type=\"desktop-id\">${id}\\.desktop</launchable>")
    fail("the metainfo does not name the launcher ${id}.desktop")
  endif()

  # The launcher and the metainfo speak Indonesian too, merged from po/id.po.
  file(STRINGS "${desktop}" comment REGEX "^(Comment|Keywords)\\[id\\]=")
  list(LENGTH comment found)
  if(NOT found EQUAL 2)
    fail("the launcher has no Indonesian comment and keywords: '${comment}'")
  endif()
  if(NOT xml MATCHES "<summary xml:lang=\"id\">[^<]+</summary>"
     OR NOT xml MATCHES "<p xml:lang=\"id\">")
    fail("the metainfo has no Indonesian summary and description")
  endif()

  # Each icon has the pixels its folder says: the width and height of the PNG header.
  foreach(size IN LISTS SIZES)
    set(png "${usr}/share/icons/hicolor/${size}x${size}/apps/${id}.png")
    if(EXISTS "${png}")
      file(READ "${png}" header OFFSET 16 LIMIT 8 HEX)
      math(EXPR want "${size}" OUTPUT_FORMAT HEXADECIMAL)
      string(SUBSTRING "${want}" 2 -1 want)
      string(LENGTH "${want}" length)
      while(length LESS 8)
        string(PREPEND want "0")
        string(LENGTH "${want}" length)
      endwhile()
      string(TOLOWER "${want}${want}" want)
      if(NOT header STREQUAL want)
        fail("${png} is not ${size} by ${size} (header ${header})")
      endif()
    endif()
  endforeach()

  # The screenshot that the metainfo describes is the one kept with the sources.
  file(READ "${SOURCE}/dist/screenshots/main-window.png" header OFFSET 16 LIMIT 8 HEX)
  string(SUBSTRING "${header}" 0 8 width)
  string(SUBSTRING "${header}" 8 8 height)
  math(EXPR width "0x${width}")
  math(EXPR height "0x${height}")
  if(NOT xml MATCHES "<image type=\"source\" width=\"${width}\" height=\"${height}\">https?://[^<]*/main-window\\.png</image>")
    fail("the metainfo's screenshot is not the ${width} by ${height} dist/screenshots/main-window.png")
  endif()
endif()

if(failures)
  message(FATAL_ERROR "${failures}")
endif()
