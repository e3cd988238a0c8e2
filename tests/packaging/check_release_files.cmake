# The desktop entry, the metainfo and the changelog name the same application and release:
# the icon and the launchable are the application id, and the newest changelog entry and the newest
# metainfo release are the project's version.
set(problems "")
function(expect what actual expected)
  if(NOT actual STREQUAL expected)
    set(problems "${problems}\n  ${what}: '${actual}', expected '${expected}'" PARENT_SCOPE)
  endif()
endfunction()

file(READ "${PACKAGING_DIR}/${APP_ID}.desktop" desktop)
string(REGEX MATCH "\nIcon=([^\n]*)" _ "${desktop}")
expect("desktop entry Icon" "${CMAKE_MATCH_1}" "${APP_ID}")
string(REGEX MATCH "\nExec=([^ \n]*)" _ "${desktop}")
expect("desktop entry Exec" "${CMAKE_MATCH_1}" "corvane-calculator")

file(READ "${PACKAGING_DIR}/${APP_ID}.metainfo.xml" metainfo)
string(REGEX MATCH "<id>([^<]*)</id>" _ "${metainfo}")
expect("metainfo id" "${CMAKE_MATCH_1}" "${APP_ID}")
string(REGEX MATCH "<launchable type=\"desktop-id\">([^<]*)</launchable>" _ "${metainfo}")
expect("metainfo launchable" "${CMAKE_MATCH_1}" "${APP_ID}.desktop")
string(REGEX MATCH "<release version=\"([^\"]*)\"" _ "${metainfo}")
expect("newest metainfo release" "${CMAKE_MATCH_1}" "${VERSION}")

file(STRINGS "${PACKAGING_DIR}/changelog" first_line LIMIT_COUNT 1)
string(REGEX MATCH "^corvane-calculator \\(([^)]*)\\)" _ "${first_line}")
expect("newest changelog entry" "${CMAKE_MATCH_1}" "${VERSION}")

if(problems)
  message(FATAL_ERROR "The release files disagree:${problems}")
endif()
