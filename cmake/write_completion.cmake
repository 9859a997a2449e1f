# Writes the completion script that brenhold prints for one shell.
#   cmake -DPROGRAM=<brenhold> -DSHELL_NAME=<bash|zsh|fish> -DOUTPUT=<file> -P write_completion.cmake
# The program is asked the way a user asks it, through its completion trigger variable, so
# the installed script is exactly the one `eval "$(_BRENHOLD_COMPLETE=bash brenhold)"` loads.
set(ENV{_BRENHOLD_COMPLETE} "${SHELL_NAME}")
execute_process(COMMAND "${PROGRAM}"
  OUTPUT_FILE "${OUTPUT}.part"
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  file(REMOVE "${OUTPUT}.part")
  message(FATAL_ERROR "${PROGRAM} did not print its ${SHELL_NAME} completion script (${status})")
endif()
file(RENAME "${OUTPUT}.part" "${OUTPUT}")
