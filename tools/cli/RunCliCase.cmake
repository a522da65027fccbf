# Runs corvella-cli once and checks what a user would see:
#   cmake -DCLI=<binary> -DARGS=<arguments joined by "|"> -DDATA=<dir> [-DCASE_OUT=<file in DATA>]
#         [-DCASE_EXIT=<n>] [-DCASE_ERR=<regex>] [-DCASE_LANG=<LANG value>] -P RunCliCase.cmake
# stdout must equal CASE_OUT's content (empty when not given), stderr must
# match CASE_ERR (be empty when not given) and be one line at most.
if(NOT DEFINED CASE_EXIT)
  set(CASE_EXIT 0)
endif()
# The user's locale variables would leak into the "current locale"; pin them.
set(ENV{LC_ALL} "")
set(ENV{LC_MONETARY} "")
set(ENV{LC_TIME} "")
set(ENV{LANG} "${CASE_LANG}")

string(REPLACE "|" ";" ARGS "${ARGS}")
execute_process(COMMAND "${CLI}" ${ARGS}
                RESULT_VARIABLE exit_code OUTPUT_VARIABLE out ERROR_VARIABLE err)

set(expected_out "")
if(DEFINED CASE_OUT)
  file(READ "${DATA}/${CASE_OUT}" expected_out)
endif()
set(failures "")
if(NOT "${exit_code}" STREQUAL "${CASE_EXIT}")
  string(APPEND failures "exit status ${exit_code}, expected ${CASE_EXIT}\n")
endif()
if(NOT out STREQUAL expected_out)
  string(APPEND failures "stdout:\n${out}\nexpected:\n${expected_out}\n")
endif()
if(DEFINED CASE_ERR)
  if(NOT err MATCHES "${CASE_ERR}")
    string(APPEND failures "stderr '${err}' does not match '${CASE_ERR}'\n")
  endif()
  string(REGEX MATCHALL "\n" line_ends "${err}")
  list(LENGTH line_ends line_count)
  if(line_count GREATER 1)
    string(APPEND failures "stderr has ${line_count} lines, expected one\n")
  endif()
elseif(NOT err STREQUAL "")
  string(APPEND failures "unexpected stderr: ${err}\n")
endif()
if(failures)
  message(FATAL_ERROR "corvella-cli ${ARGS}\n${failures}")
endif()
