# Build helpers shared by every folder: warnings, library and test targets.

if(SN_SANITIZE AND NOT WIN32)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

# Fuzz builds instrument all our code, so coverage guides the fuzzer through every library.
if(SN_FUZZ AND NOT WIN32)
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

# Shared libraries export only what their headers mark for export.
set(CMAKE_C_VISIBILITY_PRESET hidden)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)

set(SN_TEST_RESULTS_DIR ${CMAKE_BINARY_DIR}/test-results)
set(SN_FIXTURES_DIR ${CMAKE_SOURCE_DIR}/tests/fixtures)

# Our own code is warning-free; dependencies are not held to that.
function(sn_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
endfunction()

# sn_add_library(NAME <STATIC|SHARED> SOURCES ...): one of our libraries. Windows DLLs keep
# their plain names (snOrvix.dll, not libsnOrvix.dll).
function(sn_add_library name kind)
  add_library(${name} ${kind} ${ARGN})
  sn_warnings(${name})
  if(WIN32 AND kind STREQUAL "SHARED")
    set_target_properties(${name} PROPERTIES PREFIX "" IMPORT_PREFIX "lib")
  endif()
endfunction()

# sn_shows_windows(TEST): the test shows windows. Under Wine every program of the lane shares
# one desktop, whose one foreground window a shown window takes: the window that had it loses
# its keyboard focus, and the keys its test sends reach nothing. Such tests run one at a time.
function(sn_shows_windows test)
  if(WIN32)
    set_tests_properties(${test} PROPERTIES RESOURCE_LOCK foreground)
  endif()
endfunction()

# sn_add_gtest(NAME SOURCES ... [LIBS ...] [SHOWS_WINDOWS]): a GoogleTest program registered
# with ctest as one test (SHOWS_WINDOWS: see sn_shows_windows). Results land as XML in the
# build's test-results folder for the totals of scripts/test.
function(sn_add_gtest name)
  cmake_parse_arguments(T "SHOWS_WINDOWS" "" "SOURCES;LIBS" ${ARGN})
  # While several people write one tree, a test program whose files are still being written
  # is skipped with a warning; scripts/test and CI (SN_STRICT) treat that as the error it is.
  foreach(source IN LISTS T_SOURCES)
    if(NOT IS_ABSOLUTE ${source})
      set(source ${CMAKE_CURRENT_SOURCE_DIR}/${source})
    endif()
    if(NOT EXISTS ${source})
      if(SN_STRICT OR DEFINED ENV{CI})
        message(FATAL_ERROR "${name}: missing source ${source}")
      endif()
      message(WARNING "${name} skipped: missing source ${source}")
      return()
    endif()
  endforeach()
  add_executable(${name} ${T_SOURCES})
  sn_warnings(${name})
  target_link_libraries(${name} PRIVATE ${T_LIBS} sn_test_support GTest::gtest)
  target_compile_definitions(${name} PRIVATE SN_FIXTURES_DIR="${SN_FIXTURES_DIR}")
  # A relative path: GoogleTest under Wine cannot write to an absolute Unix path.
  file(MAKE_DIRECTORY ${SN_TEST_RESULTS_DIR})
  add_test(NAME ${name}
           COMMAND ${name} --gtest_output=xml:../test-results/${name}.xml
           WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
  if(T_SHOWS_WINDOWS)
    sn_shows_windows(${name})
  endif()
endfunction()

# Adds every sub-folder of the current folder that has a CMakeLists.txt, in name order, so
# that a new library or test area needs no edit of a shared file.
function(sn_add_all_subdirectories)
  file(GLOB children LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}
       ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT children)
  foreach(child IN LISTS children)
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()

# sn_engine_layer(<folder> [WIN32_SOURCES_DIR <dir>] DEPS <lower layers and libraries>):
# the static library sn_<folder> from every .cpp of engine/<folder>. Files named *Win32.cpp
# and the win32/ sub-folder build only for Windows, posix/ only elsewhere. A folder without
# sources yet is an interface library so that upper layers can name it already.
function(sn_engine_layer folder)
  cmake_parse_arguments(L "" "" "DEPS" ${ARGN})
  set(dir ${CMAKE_SOURCE_DIR}/engine/${folder})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(WIN32)
    list(FILTER sources EXCLUDE REGEX "/posix/")
  else()
    list(FILTER sources EXCLUDE REGEX "(/win32/|Win32\\.cpp$)")
  endif()
  set(target sn_${folder})
  if(sources)
    sn_add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR}/engine)
    target_link_libraries(${target} PUBLIC ${L_DEPS})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${CMAKE_SOURCE_DIR}/engine)
    target_link_libraries(${target} INTERFACE ${L_DEPS})
  endif()
endfunction()
