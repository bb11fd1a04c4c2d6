# Runs snhost --check on an application and compares what it says with the "read" lines of
# a message table (tests/fixtures/messages/expected-messages.txt), exactly and in any order;
# without a table it must say nothing. Run as:
#   cmake -DHOST=<snhost> [-DEMULATOR=<runner>] -DAPP=<APP.xml> [-DTABLE=<table>]
#         -DEXIT=<status> -P RunCheck.cmake
cmake_minimum_required(VERSION 3.25)

# The lines of a text as a list; semicolons, which lists cannot hold, become %3B.
function(sn_lines text out)
  string(REPLACE "\r" "" text "${text}")
  string(REPLACE ";" "%3B" text "${text}")
  string(REPLACE "\n" ";" lines "${text}")
  list(FILTER lines EXCLUDE REGEX "^$")
  set(${out} "${lines}" PARENT_SCOPE)
endfunction()

execute_process(COMMAND ${EMULATOR} ${HOST} --check ${APP}
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
sn_lines("${err}" said)
list(FILTER said EXCLUDE REGEX "^snhost: [0-9]+ messages? about ")

set(wanted "")
if(TABLE)
  file(READ ${TABLE} table)
  sn_lines("${table}" rows)
  list(FILTER rows INCLUDE REGEX "^read\t")
  list(TRANSFORM rows REPLACE "^read\t[^\t]*\t" "")
  set(wanted "${rows}")
endif()

set(failures "")
if(NOT "${status}" STREQUAL "${EXIT}")
  string(APPEND failures "exit status ${status}, wanted ${EXIT}\n")
endif()
foreach(message IN LISTS wanted)
  if(NOT message IN_LIST said)
    string(APPEND failures "not said: ${message}\n")
  endif()
endforeach()
foreach(message IN LISTS said)
  if(NOT message IN_LIST wanted)
    string(APPEND failures "said, not wanted: ${message}\n")
  endif()
endforeach()
if(failures)
  string(REPLACE "%3B" ";" failures "${failures}")
  message(FATAL_ERROR "snhost --check ${APP}\n${failures}--- output ---\n${out}${err}")
endif()
