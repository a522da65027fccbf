# Runs corvella-cli once and checks what a user would see:
#   cmake -DCLI=<binary> -DARGS=<arguments joined by "|"> [-DEXPECT_OUT=<file>] [-DEXPECT_EXIT=<n>]
#         [-DEXPECT_ERR=<regex>] [-DLOCALE_ENV=<LANG value>] -P RunCliCase.cmake
# stdout must equal EXPECT_OUT's content (empty when not given), stderr must
# match EXPECT_ERR (be empty when not given) and be one line at most.
if(NOT DEFINED EXPECT_EXIT)
  set(EXPECT_EXIT 0)
endif()
# The user's locale variables would leak into the "current locale"; pin them.
set(ENV{LC_ALL} "")
set(ENV{LC_MONETARY} "")
set(ENV{LC_TIME} "")
set(ENV{LANG} "${LOCALE_ENV}")

string(REPLACE "|" ";" ARGS "${ARGS}")
execute_process(COMMAND "${CLI}" ${ARGS}
                RESULT_VARIABLE exit_code OUTPUT_VARIABLE out ERROR_VARIABLE err)

set(expected_out "")
if(DEFINED EXPECT_OUT)
  file(READ "${EXPECT_OUT}" expected_out)
endif()
set(failures "")
if(NOT "${exit_code}" STREQUAL "${EXPECT_EXIT}")
  string(APPEND failures "exit status ${exit_code}, expected ${EXPECT_EXIT}\n")
endif()
if(NOT out STREQUAL expected_out)
  string(APPEND failures "stdout:\n${out}\nexpected:\n${expected_out}\n")
endif()
if(DEFINED EXPECT_ERR)
  if(NOT err MATCHES "${EXPECT_ERR}")
    string(APPEND failures "stderr '${err}' does not match '${EXPECT_ERR}'\n")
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
