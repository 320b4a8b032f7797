# What the tests that start Qt run with, whatever the machine they run on.
#
# A fontconfig file of the tests' own, so that the fonts installed beside the Liberation faces,
# the user's font settings and a font cache that cannot be written change nothing that the
# tests measure or print.
set(TILVORA_TEST_FONTS /usr/share/fonts/truetype/liberation2 CACHE PATH
    "The only fonts that the tests see (Debian's fonts-liberation2)")

# tilvora_xml_text(OUT VALUE): VALUE as XML character data.
function(tilvora_xml_text out value)
  string(REPLACE "&" "&amp;" value "${value}")
  string(REPLACE "<" "&lt;" value "${value}")
  string(REPLACE ">" "&gt;" value "${value}")
  set(${out} "${value}" PARENT_SCOPE)
endfunction()

set(TILVORA_TEST_FONTCONFIG ${PROJECT_BINARY_DIR}/tests/fontconfig/fonts.conf)
tilvora_xml_text(fonts "${TILVORA_TEST_FONTS}")
tilvora_xml_text(cache "${PROJECT_BINARY_DIR}/tests/fontconfig/cache")
configure_file(${PROJECT_SOURCE_DIR}/tests/fonts.conf.in ${TILVORA_TEST_FONTCONFIG} @ONLY)

# The user's own Qt settings for the screen, the scale, the fonts' resolution and the look: any
# of them moves or redraws what the tests measure. A test that sets one itself keeps it.
set(TILVORA_TEST_UNSET_QT QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_ENABLE_HIGHDPI_SCALING
    QT_SCALE_FACTOR_ROUNDING_POLICY QT_USE_PHYSICAL_DPI QT_FONT_DPI QT_STYLE_OVERRIDE
    QT_QPA_PLATFORMTHEME)

# tilvora_qt_test_environment(): the fonts and Qt settings above for every test defined so far
# in the current folder; the last line of each folder whose tests start Qt.
function(tilvora_qt_test_environment)
  get_property(tests DIRECTORY PROPERTY TESTS)
  foreach(test IN LISTS tests)
    set(changes "FONTCONFIG_FILE=set:${TILVORA_TEST_FONTCONFIG}")
    get_property(own TEST ${test} PROPERTY ENVIRONMENT)
    foreach(variable IN LISTS TILVORA_TEST_UNSET_QT)
      if(NOT own MATCHES "(^|;)${variable}=")
        list(APPEND changes "${variable}=unset:")
      endif()
    endforeach()
    set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT_MODIFICATION ${changes})
  endforeach()
endfunction()
