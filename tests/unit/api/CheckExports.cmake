# Checks that the engine library exports exactly the eleven entry points, and on Windows at
# ordinals 1 to 11 in alphabetical order. Run as: cmake -DLIBRARY=<file> -DTOOL=<objdump|nm>
# -DWINDOWS=<ON|OFF> -P CheckExports.cmake
set(expected snCreateView snDestroyView snEndApplication snGetLuaObj snGetScriptState
             snHitTest snLoadApplication snOnCommand snReleaseLuaObj snRenderTo
             snRunApplication)

if(WINDOWS)
  execute_process(COMMAND ${TOOL} -p ${LIBRARY} OUTPUT_VARIABLE dump RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${TOOL} failed on ${LIBRARY}")
  endif()
  if(NOT dump MATCHES "file format pei-i386")
    message(FATAL_ERROR "${LIBRARY} is not a PE32 i386 image")
  endif()
  # The ordinal/name table follows "[Ordinal/Name Pointer] Table"; its indices are unbiased,
  # the ordinal is the index plus the ordinal base.
  if(NOT dump MATCHES "Ordinal Base[ \t]+([0-9]+)")
    message(FATAL_ERROR "no ordinal base in the export directory of ${LIBRARY}")
  endif()
  set(base ${CMAKE_MATCH_1})
  string(REGEX MATCH "\\[Ordinal/Name Pointer\\] Table[^\n]*\n(([ \t]+\\[[ 0-9]+\\] [^\n]+\n)+)"
         table "${dump}")
  set(table "${CMAKE_MATCH_1}")
  string(REGEX MATCHALL "\\[ *[0-9]+\\] [A-Za-z_0-9]+" rows "${table}")
  set(found "")
  foreach(row IN LISTS rows)
    string(REGEX REPLACE "\\[ *([0-9]+)\\] ([A-Za-z_0-9]+)" "\\1;\\2" pair "${row}")
    list(GET pair 0 ordinal)
    list(GET pair 1 name)
    math(EXPR ordinal "${ordinal} + ${base}")
    list(APPEND found "${ordinal}=${name}")
  endforeach()
  set(wanted "")
  set(ordinal 1)
  foreach(name IN LISTS expected)
    list(APPEND wanted "${ordinal}=${name}")
    math(EXPR ordinal "${ordinal} + 1")
  endforeach()
else()
  execute_process(COMMAND ${TOOL} -D --defined-only ${LIBRARY} OUTPUT_VARIABLE dump
                  RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${TOOL} failed on ${LIBRARY}")
  endif()
  string(REGEX MATCHALL "[0-9a-f]+ [A-Za-z] [^\n]+" rows "${dump}")
  set(found "")
  foreach(row IN LISTS rows)
    string(REGEX REPLACE "^[0-9a-f]+ ([A-Za-z]) (.+)$" "\\1;\\2" pair "${row}")
    list(GET pair 0 kind)
    list(GET pair 1 name)
    # Only code and data count; the dynamic linker's own markers are not exports of ours.
    if(kind MATCHES "[TtDdBbRrVvWwi]" AND NOT name MATCHES "^(_init|_fini|_edata|_end|__bss_start)$")
      list(APPEND found "${name}")
    endif()
  endforeach()
  list(SORT found)
  set(wanted ${expected})
endif()

if(NOT "${found}" STREQUAL "${wanted}")
  message(FATAL_ERROR "exports of ${LIBRARY}:\n  found:  ${found}\n  wanted: ${wanted}")
endif()
message(STATUS "exports of ${LIBRARY}: ${found}")
