# Every structure file line the documents show is what the program writes with
# the shipped cages: each block of coordinate lines must begin the structure
# file of one of the twelve cages with the block's guest, and each "Wrote ..."
# line must count the atoms of the file it names. The README's command-line
# sessions, the indented blocks that open with "$ endohedral" and its arguments,
# are left to the install test, which runs them as shown.
#   cmake -DPROGRAM=<endohedral> -DCAGES=<Input folder> -DMENU_LABELS=<C60|C70|...>
#         -DWORK=<scratch folder>
#         -DDOCUMENTS=<file>|<file>... -P examples_test.cmake
string(REPLACE "|" ";" DOCUMENTS "${DOCUMENTS}")
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(COPY ${CAGES} DESTINATION ${WORK})
string(REPLACE "|" ";" labels "${MENU_LABELS}")
set(number "-?[0-9]+\\.[0-9]+")
set(coordinate_line "^[ \t]*([A-Z][a-z]?  ${number}  ${number}  ${number})[ \t]*$")

# The structure file the program writes for a guest and a menu number, kept
# for the next look-up.
function(structure_file guest menu_number result)
  set(file ${WORK}/${guest}-${menu_number}.xyz)
  if(NOT EXISTS ${file})
    list(GET labels ${menu_number} label)
    math(EXPR answer "${menu_number} + 1")
    file(WRITE ${WORK}/answers "${answer}\n${guest}\n")
    execute_process(COMMAND ${PROGRAM} WORKING_DIRECTORY ${WORK} INPUT_FILE ${WORK}/answers
      OUTPUT_QUIET RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "${PROGRAM} failed for ${answer} ${guest}")
    endif()
    file(RENAME ${WORK}/${label}.xyz ${file})
  endif()
  file(READ ${file} text)  # CMake reads CR LF as LF
  set(${result} "${text}" PARENT_SCOPE)
endfunction()

function(check_block document block)
  list(GET block 0 first)
  string(REGEX MATCH "^[^ ]+" guest "${first}")
  list(JOIN block "\n" text)
  foreach(menu_number RANGE 11)
    structure_file(${guest} ${menu_number} written)
    string(FIND "${written}" "${text}\n" at)
    if(at EQUAL 0)
      return()
    endif()
  endforeach()
  message(SEND_ERROR "${document}: no structure file begins with these lines:\n${text}")
endfunction()

function(check_written_line document line)
  if(NOT line MATCHES "Wrote (C[0-9]+)\\.xyz \\(([^@]+)@C[0-9]+, ([0-9]+) atoms\\)")
    message(SEND_ERROR "${document}: not a whole written line: ${line}")
    return()
  endif()
  set(label ${CMAKE_MATCH_1})
  set(guest ${CMAKE_MATCH_2})
  set(atoms ${CMAKE_MATCH_3})
  list(FIND labels ${label} menu_number)
  structure_file(${guest} ${menu_number} written)
  string(REGEX MATCHALL "\n" line_ends "${written}")
  list(LENGTH line_ends lines)
  if(NOT lines EQUAL atoms)
    message(SEND_ERROR "${document}: ${label}.xyz holds ${lines} atoms, not ${atoms}: ${line}")
  endif()
endfunction()

# The command lines the Windows texts show are the README's, which its tests run.
function(check_windows_command document line)
  string(REGEX REPLACE "^ *endohedral\\.exe " "endohedral " command "${line}")
  string(FIND "${readme}" "${command}\n" at)
  if(at EQUAL -1)
    message(SEND_ERROR "${document}: '${line}' is not a command of the README: ${command}")
  endif()
endfunction()

foreach(document IN LISTS DOCUMENTS)
  if(document MATCHES "README\\.md$")
    file(READ ${document} readme)
  endif()
endforeach()

set(blocks 0)
foreach(document IN LISTS DOCUMENTS)
  file(STRINGS ${document} lines)
  list(APPEND lines "")  # ends the last block
  set(block "")
  set(indented FALSE)  # in an indented block
  set(session FALSE)  # in a block that opens with "$ endohedral" and its arguments
  foreach(line IN LISTS lines)
    string(REPLACE "\\-" "-" line "${line}")  # the manual page's minus signs
    if(NOT line MATCHES "^    ")
      set(indented FALSE)
      set(session FALSE)
    elseif(NOT indented)
      set(indented TRUE)
      if(line MATCHES "^    \\$ endohedral ")
        set(session TRUE)
      endif()
    endif()
    if(session)
      continue()
    endif()
    if(line MATCHES "${coordinate_line}")
      list(APPEND block "${CMAKE_MATCH_1}")
      continue()
    endif()
    if(block)
      check_block(${document} "${block}")
      math(EXPR blocks "${blocks} + 1")
      set(block "")
    endif()
    if(line MATCHES "Wrote C[0-9]+\\.xyz \\(")
      check_written_line(${document} "${line}")
    endif()
    if(document MATCHES "windows" AND line MATCHES "^ +endohedral\\.exe .* -o ")
      check_windows_command(${document} "${line}")
    endif()
  endforeach()
endforeach()
message(STATUS "${blocks} example blocks checked")
