# Runs the README's install from source exactly as written, on a fresh copy of
# the source tree and with a scratch folder as the home folder, so that its build
# tree has built only what the command builds. Then runs the installed program as
# a user would: in an empty folder, which it finds the installed cages from, in
# a folder with cages of its own, and with the installed cages moved away.
#   cmake -DSOURCE_DIR=<source tree> -DWORK_DIR=<scratch folder> -DCAGE_LABELS=<label|...>
#         -P install_test.cmake
cmake_minimum_required(VERSION 3.25)

function(fail message)
  message(FATAL_ERROR "install_test: ${message}")
endfunction()

# The page as a reader sees it, plain ASCII.
function(render_man_page page result)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C MANWIDTH=80 man -l ${page}
    RESULT_VARIABLE status OUTPUT_VARIABLE text ERROR_QUIET)
  if(NOT status EQUAL 0)
    fail("man -l ${page} failed")
  endif()
  set(${result} "${text}" PARENT_SCOPE)
endfunction()

# Every line of the program's menu and both prompts, as the manual page shows them.
function(check_man_page_shows program_output page)
  render_man_page(${page} text)
  string(REPLACE ":Enter" ":\nEnter" lines "${program_output}")  # the prompts end without a line end
  string(REPLACE "\n" ";" lines "${lines}")
  foreach(line IN LISTS lines)
    string(STRIP "${line}" line)
    string(FIND "${text}" "${line}" at)
    if(at EQUAL -1)
      fail("the manual page does not show the program's line '${line}'")
    endif()
  endforeach()
endfunction()

# Writes what the program should write: the guest line, then the cage text with
# CR LF line ends. (file(READ) drops CR before LF itself, so the CR are removed
# twice; the comparison of the files is byte for byte.)
function(write_expected_structure_file cage_file expected_file)
  file(READ ${cage_file} cage)
  string(REPLACE "\r" "" cage "${cage}")
  string(REPLACE "\n" "\r\n" cage "${cage}")
  file(WRITE ${expected_file} "Na  0.000000  0.000000  0.000000\r\n${cage}")
endfunction()

file(REMOVE_RECURSE ${WORK_DIR})
set(home ${WORK_DIR}/home)
set(prefix ${home}/.local)
set(work ${WORK_DIR}/work)

# The command of the README's row "from source, into a prefix of your own".
file(STRINGS ${SOURCE_DIR}/README.md row REGEX "^\\| from source, into a prefix of your own \\|")
if(NOT row MATCHES "^[^`]*`([^`]+)`")
  fail("README.md has no install command from source")
endif()
set(readme_command "${CMAKE_MATCH_1}")

# The source as a clone has it: everything but build trees and the repository.
set(source ${WORK_DIR}/source)
file(GLOB children LIST_DIRECTORIES true ${SOURCE_DIR}/*)  # hidden names too
foreach(child IN LISTS children)
  get_filename_component(name ${child} NAME)
  if(NOT name STREQUAL ".git" AND NOT EXISTS ${child}/CMakeCache.txt)
    file(COPY ${child} DESTINATION ${source})
  endif()
endforeach()

file(MAKE_DIRECTORY ${home})
execute_process(COMMAND ${CMAKE_COMMAND} -E env HOME=${home} sh -c "${readme_command}"
  WORKING_DIRECTORY ${source} RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0)
  fail("the README's install command failed (exit status ${status}): ${readme_command}\n${output}")
endif()

# Exactly the program, its manual page, README, licence and changelog, and
# every shipped cage; Debian's own copyright file and changelog only go in the .deb.
string(REPLACE "|" ";" cages "${CAGE_LABELS}")
list(TRANSFORM cages REPLACE "(.+)" "share/endohedral/Input/\\1.inp")
set(expected bin/endohedral share/man/man1/endohedral.1.gz share/doc/endohedral/README.md
  share/doc/endohedral/LICENSE share/doc/endohedral/CHANGELOG.md ${cages})
file(GLOB_RECURSE installed RELATIVE ${prefix} ${prefix}/*)
list(SORT expected)
list(SORT installed)
if(NOT installed STREQUAL expected)
  fail("installed files differ:\n  installed: ${installed}\n  expected:  ${expected}")
endif()

file(MAKE_DIRECTORY ${work})
set(installed_cages ${prefix}/share/endohedral/Input)

# Runs the installed program in the working folder for a menu number and the
# guest Na; sets status, output and errors in the caller's scope.
function(run_installed_program number)
  file(WRITE ${WORK_DIR}/answers "${number}\nNa\n")
  execute_process(COMMAND ${prefix}/bin/endohedral WORKING_DIRECTORY ${work}
    INPUT_FILE ${WORK_DIR}/answers
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
  set(status "${status}" PARENT_SCOPE)
  set(output "${output}" PARENT_SCOPE)
  set(errors "${errors}" PARENT_SCOPE)
endfunction()

# In an empty folder, every menu number reads its own installed cage and writes
# its structure file.
set(labels_written "")
foreach(number RANGE 1 12)
  run_installed_program(${number})
  if(NOT status EQUAL 0 OR NOT errors STREQUAL "")
    fail("menu number ${number}: exit status ${status}: ${errors}")
  endif()
  file(GLOB written RELATIVE ${work} ${work}/*.xyz)
  string(REGEX REPLACE "\\.xyz$" "" label "${written}")
  if(NOT label MATCHES "^C[0-9]+$" OR label IN_LIST labels_written)
    fail("menu number ${number} wrote '${written}', not one new structure file")
  endif()
  list(APPEND labels_written ${label})
  write_expected_structure_file(${installed_cages}/${label}.inp ${WORK_DIR}/expected.xyz)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files
    ${WORK_DIR}/expected.xyz ${work}/${label}.xyz RESULT_VARIABLE differs)
  if(NOT differs EQUAL 0)
    fail("menu number ${number}: ${label}.xyz is not the guest line and the installed cage")
  endif()
  file(REMOVE ${work}/${label}.xyz)  # so that the next run's file is the only one
endforeach()
if(NOT labels_written MATCHES "^C60;")
  fail("menu number 1 wrote ${labels_written}, not C60.xyz first")
endif()

check_man_page_shows("${output}" ${prefix}/share/man/man1/endohedral.1.gz)

# A folder with an Input of its own reads that, not the installed cages.
file(WRITE ${work}/Input/C60.inp "C  1.000000  2.000000  3.000000\n")
run_installed_program(1)
write_expected_structure_file(${work}/Input/C60.inp ${WORK_DIR}/expected.xyz)
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files
  ${WORK_DIR}/expected.xyz ${work}/C60.xyz RESULT_VARIABLE differs)
if(NOT status EQUAL 0 OR NOT differs EQUAL 0)
  fail("with ./Input/C60.inp: exit status ${status}, C60.xyz not from that cage: ${errors}")
endif()
file(REMOVE_RECURSE ${work}/Input ${work}/C60.xyz)

# The README's sessions (the command line's and the menu's) and the commands it
# shows writing a structure file, run with the installed program as shown.
execute_process(COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/readme_session.sh ${SOURCE_DIR}/README.md
  ${prefix}/bin ${WORK_DIR}/readme_session RESULT_VARIABLE status ERROR_VARIABLE errors OUTPUT_QUIET)
if(NOT status EQUAL 0)
  fail("${errors}")
endif()

# With the installed cages moved away, the one line names both places.
file(RENAME ${installed_cages} ${installed_cages}.moved)
run_installed_program(1)
set(expected_error "endohedral: no cage file: Input/C60.inp and ${installed_cages}/C60.inp: No such file or directory\n")
file(GLOB left RELATIVE ${work} ${work}/*)
if(NOT status EQUAL 1 OR NOT errors STREQUAL expected_error OR left)
  fail("without cages: exit status ${status}, files '${left}', message '${errors}', not '${expected_error}'")
endif()

