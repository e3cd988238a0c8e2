# Installs the build into a fresh prefix and runs the installed programs there as a user would:
# the command of the desktop entry is an installed program, and corvane prices an estate from the
# data installed under the prefix (not from the build tree's copy).
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${PREFIX}"
  OUTPUT_QUIET RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${status})")
endif()

foreach(file
    bin/corvane bin/corvane-calculator
    share/corvane/CorvaneCore_CorvaneData.bundle/nsw.professional.2025.json
    share/applications/${APP_ID}.desktop share/metainfo/${APP_ID}.metainfo.xml
    share/mime/packages/${APP_ID}.xml
    share/icons/hicolor/scalable/apps/${APP_ID}.svg share/icons/hicolor/16x16/apps/${APP_ID}.png
    share/icons/hicolor/256x256/apps/${APP_ID}.png
    share/man/man1/corvane.1.gz share/man/man1/corvane-calculator.1.gz
    share/doc/corvane-calculator/copyright share/doc/corvane-calculator/changelog.gz)
  if(NOT EXISTS "${PREFIX}/${file}")
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()

file(READ "${PREFIX}/share/applications/${APP_ID}.desktop" desktop)
string(REGEX MATCH "\nExec=([^ \n]*)" _ "${desktop}")
if(NOT EXISTS "${PREFIX}/bin/${CMAKE_MATCH_1}")
  message(FATAL_ERROR "the desktop entry runs '${CMAKE_MATCH_1}', which is not installed")
endif()
# TryExec names the program alone (the entry is hidden when it names nothing installed).
string(REGEX MATCH "\nTryExec=([^\n]*)" _ "${desktop}")
if(NOT EXISTS "${PREFIX}/bin/${CMAKE_MATCH_1}")
  message(FATAL_ERROR "the desktop entry tries '${CMAKE_MATCH_1}', which is not an installed program")
endif()
# The entry opens the matter files whose type the package installs.
file(READ "${PREFIX}/share/mime/packages/${APP_ID}.xml" mime)
string(REGEX MATCH "<mime-type type=\"([^\"]*)\"" _ "${mime}")
set(matter_type "${CMAKE_MATCH_1}")
string(FIND "${desktop}" "\nMimeType=${matter_type};" at)
if(matter_type STREQUAL "" OR at EQUAL -1)
  message(FATAL_ERROR "the desktop entry does not open the matter type '${matter_type}'")
endif()

execute_process(COMMAND "${PREFIX}/bin/corvane" data status
  OUTPUT_VARIABLE status_text RESULT_VARIABLE status)
string(FIND "${status_text}" "${PREFIX}/share/corvane/CorvaneCore_CorvaneData.bundle/nsw.cpi-quarterly.json" at)
if(NOT status EQUAL 0 OR at EQUAL -1)
  message(FATAL_ERROR "the installed corvane does not read the installed data:\n${status_text}")
endif()

execute_process(COMMAND "${PREFIX}/bin/corvane" quote 850000 --now 2025-09-01T00:00:00Z
  OUTPUT_VARIABLE quote_text RESULT_VARIABLE status)
string(FIND "${quote_text}" "$7,196.90" at)
if(NOT status EQUAL 0 OR at EQUAL -1)
  message(FATAL_ERROR "the installed corvane priced 850000 wrongly (${status}):\n${quote_text}")
endif()
file(REMOVE_RECURSE "${PREFIX}")
