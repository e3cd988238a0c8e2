# Writes the gzipped man page of one program from its own --help text, with help2man.
# Run as a script:
#   cmake -DPROGRAM=path -DOUTPUT=page.1.gz -DNAME="one-line description" -DVERSION=x.y.z
#         [-DCOMMANDS=quote,super] [-DDATA_DIR=/usr/share/corvane/...] [-DSEE_ALSO=other]
#         -P ManPage.cmake
# COMMANDS: subcommands whose own --help pages become the section COMMANDS of the page.
# DATA_DIR: the installed data folder, named in the section FILES.
foreach(var PROGRAM OUTPUT NAME VERSION)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "ManPage.cmake: ${var} is not set")
  endif()
endforeach()
find_program(HELP2MAN help2man REQUIRED)
find_program(GZIP gzip REQUIRED)

# The desktop app parses its options before it opens a window: no display is needed for --help.
set(ENV{QT_QPA_PLATFORM} offscreen)

# Text printed by the program, shown verbatim in roff: backslashes and hyphens escaped, and a line
# that starts with a control character kept as text.
function(roff_verbatim text out)
  string(REPLACE "\\" "\\e" text "${text}")
  string(REPLACE "-" "\\-" text "${text}")
  string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" text "${text}")
  set(${out} ".nf\n${text}.fi\n" PARENT_SCOPE)
endfunction()

get_filename_component(program_name "${PROGRAM}" NAME)
set(include_text "")
if(COMMANDS)
  string(APPEND include_text "[COMMANDS]\n")
  string(REPLACE "," ";" COMMANDS "${COMMANDS}")
  foreach(command IN LISTS COMMANDS)
    execute_process(COMMAND "${PROGRAM}" ${command} --help
      OUTPUT_VARIABLE help RESULT_VARIABLE status)
    string(FIND "${help}" "Usage: ${program_name} ${command}" at)
    if(NOT status EQUAL 0 OR NOT at EQUAL 0)
      message(FATAL_ERROR "'${program_name} ${command} --help' gave no help of its own (${status}):\n${help}")
    endif()
    roff_verbatim("${help}" verbatim)
    string(APPEND include_text ".SS \"${program_name} ${command}\"\n${verbatim}")
  endforeach()
endif()
if(DATA_DIR)
  string(APPEND include_text
    "[FILES]\n"
    ".TP\n.I ${DATA_DIR}\n"
    "The shipped fee scales, CPI series and cash\\-rate table, and the JSON Schema of the "
    "survivors document.\n"
    ".TP\n.I $XDG_DATA_HOME/CorvaneCalculator/data\n"
    "Refreshed copies of the CPI series and the cash\\-rate table "
    "(~/.local/share/CorvaneCalculator/data when XDG_DATA_HOME is unset).\n")
endif()
if(SEE_ALSO)
  string(APPEND include_text "[SEE ALSO]\n")
  set(first TRUE)
  foreach(page IN LISTS SEE_ALSO)
    if(NOT first)
      string(APPEND include_text ",\n")
    endif()
    string(APPEND include_text ".BR ${page} (1)")
    set(first FALSE)
  endforeach()
  string(APPEND include_text "\n")
endif()

set(include_file "${OUTPUT}.h2m")
set(page_file "${OUTPUT}.tmp")
file(WRITE "${include_file}" "${include_text}")
execute_process(
  COMMAND "${HELP2MAN}" --no-info --section=1 "--name=${NAME}"
          "--version-string=${program_name} ${VERSION}" "--include=${include_file}"
          "--output=${page_file}" "${PROGRAM}"
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "help2man failed on ${program_name} (${status})")
endif()
execute_process(COMMAND "${GZIP}" -9 -n -c "${page_file}" OUTPUT_FILE "${OUTPUT}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "gzip failed on the page of ${program_name} (${status})")
endif()
file(REMOVE "${include_file}" "${page_file}")
