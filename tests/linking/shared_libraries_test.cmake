# Checks that the program needs no shared library beyond the system's own: on
# Linux the C library alone (no C++ runtime, no math library), on Windows the
# DLLs that come with Windows.
#   cmake -DPROGRAM=<program> -DDUMP=<readelf or objdump> -DALLOWED=<names> -P shared_libraries_test.cmake
cmake_minimum_required(VERSION 3.25)

if(DUMP MATCHES "readelf")
  execute_process(COMMAND ${DUMP} -d ${PROGRAM} RESULT_VARIABLE status OUTPUT_VARIABLE dump)
  set(pattern "\\(NEEDED\\)[^[]*\\[([^]]+)\\]")
else()
  execute_process(COMMAND ${DUMP} -p ${PROGRAM} RESULT_VARIABLE status OUTPUT_VARIABLE dump)
  set(pattern "DLL Name: ([^\n]+)")
endif()
if(NOT status EQUAL 0)
  message(FATAL_ERROR "shared_libraries_test: ${DUMP} cannot read ${PROGRAM}")
endif()
string(REGEX MATCHALL "${pattern}" entries "${dump}")
set(needed "")
foreach(entry IN LISTS entries)
  string(REGEX REPLACE "${pattern}" "\\1" name "${entry}")
  string(STRIP "${name}" name)
  list(APPEND needed ${name})
endforeach()
list(REMOVE_ITEM needed ${ALLOWED})
if(needed)
  message(FATAL_ERROR "shared_libraries_test: ${PROGRAM} needs ${needed}; it may need ${ALLOWED} only")
endif()
