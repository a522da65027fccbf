# ctest cases that run the real corvella-cli binary; expected outputs live in
# tests/data/cli. Included from tests/CMakeLists.txt.
set(CLI_CASE_RUNNER "${PROJECT_SOURCE_DIR}/tools/cli/RunCliCase.cmake")
set(CLI_DATA "${PROJECT_SOURCE_DIR}/tests/data/cli")

# corvella_cli_case(<name> ARGS <args...> [OUT <file>] [EXIT <n>] [ERR <regex>] [LANG <value>])
function(corvella_cli_case name)
  cmake_parse_arguments(CASE "" "OUT;EXIT;ERR;LANG" "ARGS" ${ARGN})
  # A list cannot cross the command line whole: its items travel joined by "|".
  string(JOIN "|" joined ${CASE_ARGS})
  set(defines -DCLI=$<TARGET_FILE:corvella-cli> "-DARGS=${joined}" "-DDATA=${CLI_DATA}")
  foreach(key IN ITEMS OUT EXIT ERR LANG)
    if(DEFINED CASE_${key})
      list(APPEND defines "-DCASE_${key}=${CASE_${key}}")
    endif()
  endforeach()
  add_test(NAME cli.${name} COMMAND ${CMAKE_COMMAND} ${defines} -P "${CLI_CASE_RUNNER}")
endfunction()

corvella_cli_case(example ARGS --locale en_US 100 --persons 3 OUT example.txt)
corvella_cli_case(setUpOptionsAnywhere ARGS 100 --persons 3 --locale en_US OUT example.txt)
corvella_cli_case(nothingTyped ARGS --locale en_US OUT nothing-typed.txt)
corvella_cli_case(json ARGS --json --locale de_DE 12,5 --persons 2 --slider 0.18 OUT json-de_DE.txt)
corvella_cli_case(storedTip ARGS --locale en_US --tip 23.7 --json 10 OUT stored-tip.txt)
corvella_cli_case(receipt ARGS --locale en_US --date 2026-12-15 --receipt 100 --persons 3 OUT receipt.txt)
corvella_cli_case(receiptNothingTyped ARGS --locale en_US --receipt ERR "no amount typed")
corvella_cli_case(roundBillFromCents ARGS --locale da_DK --json 10 --round-bill up OUT round-bill-da_DK.txt)
corvella_cli_case(roundShareTwice ARGS --locale en_US --json 10 --persons 2 --round-share up --round-share up
                  OUT round-share.txt)
# es_CL groups thousands with "." right after the symbol: "$22.001" is a total read back, not 22.
corvella_cli_case(roundShareTwiceAboveAThousand ARGS --locale es_CL --json 20000 --slider 0.1 --round-share up
                  --round-share up OUT round-share-twice-es_CL.txt)
corvella_cli_case(roundBillBelowNoTip ARGS --locale en_US --json 10 --slider 0 --round-bill down
                  OUT round-bill-below.txt)
corvella_cli_case(clear ARGS --locale en_US 50 --slider 0.2 --persons 4 --clear OUT clear.txt)
corvella_cli_case(refusedKeystroke ARGS --locale en_US .5 OUT refused-keystroke.txt ERR "refused the key '\\.'")
corvella_cli_case(userLocale ARGS 12,5 LANG de_DE.UTF-8@euro OUT user-locale.txt)
# Arabic-Indic and Extended Arabic-Indic digits and the Arabic decimal separator type as 0-9 and the
# point in every locale: the same output as the ASCII amount.
corvella_cli_case(arabicIndicDigits ARGS --json --locale de_DE ١٢٫٥ --persons 2 --slider 0.18 OUT json-de_DE.txt)
corvella_cli_case(extendedArabicIndicDigits ARGS --locale en_US ۱۰۰ --persons 3 OUT example.txt)
# The Arabic thousands separator is no keypad key: nothing is typed.
corvella_cli_case(arabicThousandsSeparator ARGS --locale ar_SA ١٬٢ EXIT 2 ERR "^corvella-cli: the amount keypad has no key '٬'\n$")

foreach(bad IN ITEMS "--bogus" "--persons;0" "--persons;1001" "--persons;2.5" "--tip;101" "--tip;nan"
                     "--slider;1.5" "--slider;-0.1" "--locale;xx_YY" "--date;2026-02-30" "--date;15.12.2026"
                     "1;2" "12a" "--locale;en_US;12,5" "--round-bill;sideways" "--round-share" "--persons"
                     "--json;--receipt" "--clear=1")
  string(MAKE_C_IDENTIFIER "${bad}" case_name)
  corvella_cli_case(bad${case_name} ARGS ${bad} EXIT 2 ERR "^corvella-cli: [^\n]+\n$")
endforeach()
