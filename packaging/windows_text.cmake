# Copies a text file as Windows text that Notepad and a console's type both show
# right: ASCII only (any other byte stops the build), CR LF line ends, no
# byte-order mark. A file named *.in gets the project's version for @PROJECT_VERSION@,
# and nothing else of it changes (so "C60@C240@C540" stays as it is).
#   cmake -DINPUT=<file> -DOUTPUT=<file> -DPROJECT_VERSION=<version> -P windows_text.cmake
cmake_minimum_required(VERSION 3.25)
file(READ "${INPUT}" text)
if(text MATCHES "[^\t\n\r -~]")
  message(FATAL_ERROR "${INPUT}: not ASCII text, which the Windows texts must be")
endif()
if(INPUT MATCHES "\\.in$")
  string(REPLACE "@PROJECT_VERSION@" "${PROJECT_VERSION}" text "${text}")
  string(FIND "${text}" "@PROJECT_VERSION@" left)
  if(NOT left EQUAL -1 OR PROJECT_VERSION STREQUAL "")
    message(FATAL_ERROR "${INPUT}: the project's version was not put in")
  endif()
endif()
string(REPLACE "\r\n" "\n" text "${text}")
string(REPLACE "\n" "\r\n" text "${text}")
file(WRITE "${OUTPUT}" "${text}")
