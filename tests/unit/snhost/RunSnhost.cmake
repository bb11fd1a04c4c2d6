# Runs snhost once and checks its exit status and what it wrote (standard output and
# standard error together). Run as:
#   cmake -DHOST=<snhost> [-DEMULATOR=<runner>] -DARGS=<arguments> -DEXIT=<status>
#         [-DEXPECT=<regexes>] [-DREJECT=<regexes>] -P RunSnhost.cmake
# EXPECT regexes must all match, in any order; REJECT regexes must not match.
execute_process(COMMAND ${EMULATOR} ${HOST} ${ARGS}
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err
                TIMEOUT 60)
set(output "${out}${err}")
set(failures "")
if(NOT "${status}" STREQUAL "${EXIT}")
  string(APPEND failures "exit status ${status}, wanted ${EXIT}\n")
endif()
foreach(pattern IN LISTS EXPECT)
  if(NOT output MATCHES "${pattern}")
    string(APPEND failures "missing: ${pattern}\n")
  endif()
endforeach()
foreach(pattern IN LISTS REJECT)
  if(output MATCHES "${pattern}")
    string(APPEND failures "unexpected: ${pattern}\n")
  endif()
endforeach()
if(failures)
  message(FATAL_ERROR "snhost ${ARGS}\n${failures}--- output ---\n${output}")
endif()
message(STATUS "snhost ${ARGS}: status ${status}\n${output}")
