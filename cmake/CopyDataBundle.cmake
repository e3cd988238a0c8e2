# Copies the data bundle into the build tree and writes the depfile that tells Ninja what the copy
# read: the bundle's folder (its time stamp changes when a file is added or removed) and each
# file in it. So the copy runs again when one of them changes, and a build with nothing to do
# does nothing.
#   cmake -DSOURCE=dir -DDESTINATION=dir -DSTAMP=file -DDEPFILE=file -P CopyDataBundle.cmake
foreach(var SOURCE DESTINATION STAMP DEPFILE)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "CopyDataBundle.cmake needs -D${var}=...")
  endif()
endforeach()

file(GLOB files LIST_DIRECTORIES false "${SOURCE}/*")
file(MAKE_DIRECTORY "${DESTINATION}")
file(COPY ${files} DESTINATION "${DESTINATION}")

set(deps "${SOURCE}" ${files})
list(TRANSFORM deps REPLACE " " "\\\\ ")
list(JOIN deps " \\\n  " dep_text)
string(REPLACE " " "\\ " stamp_text "${STAMP}")
file(WRITE "${DEPFILE}" "${stamp_text}: \\\n  ${dep_text}\n")
file(TOUCH "${STAMP}")
