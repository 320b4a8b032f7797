# cmake -DSOURCE_DIR=... -DOUTPUT=... -DXGETTEXT=... -DITS=... -DVERSION=... -P pot.cmake
# Writes the template of every text of the game: the core's and the desktop game's message
# ids (marked N_, or NP_ for the two forms of a text that depends on a count), the launcher's
# name, comment and keywords, the metainfo's texts. Locations name the file only, so that a line
# moved in the code leaves the template as it was.
set(code_files
  src/model/texts.h
  src/model/tips.h
  src/model/tips.cpp
  src/app/command_line.cpp
)
set(common --add-location=file --from-code=UTF-8 --package-name=Tilvora
    --package-version=${VERSION} --copyright-holder=The\ Tilvora\ developers
    --msgid-bugs-address=https://tilvora.org/ -o ${OUTPUT})
execute_process(
  COMMAND ${XGETTEXT} ${common} --language=C++ --keyword=N_ --keyword=NP_:1,2 --add-comments=TRANSLATORS:
          ${code_files}
  WORKING_DIRECTORY ${SOURCE_DIR} RESULT_VARIABLE status)
if(status EQUAL 0)
  execute_process(
    COMMAND ${XGETTEXT} ${common} --join-existing --language=Desktop
            dist/org.tilvora.Tilvora.desktop.in
    WORKING_DIRECTORY ${SOURCE_DIR} RESULT_VARIABLE status)
endif()
if(status EQUAL 0)
  execute_process(
    COMMAND ${XGETTEXT} ${common} --join-existing --its=${ITS}
            dist/org.tilvora.Tilvora.metainfo.xml.in
    WORKING_DIRECTORY ${SOURCE_DIR} RESULT_VARIABLE status)
endif()
if(NOT status EQUAL 0)
  message(FATAL_ERROR "xgettext failed: ${status}")
endif()
# The date of each run would make every template differ from the last.
file(READ ${OUTPUT} pot)
string(REGEX REPLACE "\"POT-Creation-Date: [^\"]*\\\\n\"\n" "" pot "${pot}")
file(WRITE ${OUTPUT} "${pot}")
