# The two files Debian policy asks of every package, made from the project's
# own: the machine-readable copyright file from LICENSE, and the changelog from
# CHANGELOG.md, whose first entry must be the project's version.

# Writes <binary dir>/debian/copyright (DEP-5, the Expat licence) from LICENSE.
function(endohedral_debian_copyright output)
  set(licence_file ${PROJECT_SOURCE_DIR}/LICENSE)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${licence_file})
  file(READ ${licence_file} licence)
  if(NOT licence MATCHES "Copyright \\(c\\) ([^\n]+)\n\n(Permission is hereby granted.*)$")
    message(FATAL_ERROR "endohedral: LICENSE is not the MIT licence with one copyright line")
  endif()
  set(holders "${CMAKE_MATCH_1}")
  string(STRIP "${CMAKE_MATCH_2}" text)
  # A copyright file's licence text is indented; an empty line is written " .".
  string(REPLACE "\n\n" "\n.\n" text "${text}")
  string(REPLACE "\n" "\n " text "${text}")
  file(WRITE ${output} "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: ${PROJECT_NAME}
Upstream-Contact: ${ENDOHEDRAL_PACKAGE_MAINTAINER}

Files: *
Copyright: ${holders}
License: Expat
 ${text}
")
endfunction()

# The day of the week of a date, as a changelog names it (Sakamoto's method).
function(endohedral_weekday year month day result)
  set(month_offsets 0 3 2 5 0 3 5 1 4 6 2 4)
  math(EXPR index "${month} - 1")
  list(GET month_offsets ${index} offset)
  if(month LESS 3)
    math(EXPR year "${year} - 1")
  endif()
  math(EXPR weekday "(${year} + ${year} / 4 - ${year} / 100 + ${year} / 400 + ${offset} + ${day}) % 7")
  set(names Sun Mon Tue Wed Thu Fri Sat)
  list(GET names ${weekday} name)
  set(${result} ${name} PARENT_SCOPE)
endfunction()

# Writes the Debian changelog entry of CHANGELOG.md's first release to output,
# uncompressed; refuses a first release that is not the project's version.
function(endohedral_debian_changelog output)
  set(changelog_file ${PROJECT_SOURCE_DIR}/CHANGELOG.md)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${changelog_file})
  file(STRINGS ${changelog_file} lines)
  set(entry "")
  set(version "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^## ")
      if(version)
        break()  # the next release's heading
      endif()
      if(NOT line MATCHES "^## ([^ ]+) \\(([0-9][0-9][0-9][0-9])-0?([0-9]+)-0?([0-9]+)\\)$")
        message(FATAL_ERROR "endohedral: CHANGELOG.md: a release heading is '## <version> (<yyyy-mm-dd>)', not '${line}'")
      endif()
      set(version ${CMAKE_MATCH_1})
      set(year ${CMAKE_MATCH_2})
      set(month ${CMAKE_MATCH_3})
      set(day ${CMAKE_MATCH_4})
    elseif(version AND line MATCHES "^- (.*)$")
      string(APPEND entry "  * ${CMAKE_MATCH_1}\n")
    elseif(version AND line MATCHES "^ +(.*)$")
      string(APPEND entry "    ${CMAKE_MATCH_1}\n")
    elseif(version AND NOT line STREQUAL "")
      string(APPEND entry "  * ${line}\n")
    endif()
  endforeach()
  if(NOT version STREQUAL PROJECT_VERSION)
    message(FATAL_ERROR "endohedral: CHANGELOG.md's first release is '${version}', not the project's version ${PROJECT_VERSION}")
  endif()
  endohedral_weekday(${year} ${month} ${day} weekday)
  set(month_names Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  math(EXPR month_index "${month} - 1")
  list(GET month_names ${month_index} month_name)
  if(day LESS 10)
    set(day 0${day})
  endif()
  file(WRITE ${output} "${PROJECT_NAME} (${PROJECT_VERSION}) unstable; urgency=medium

${entry}
 -- ${ENDOHEDRAL_PACKAGE_MAINTAINER}  ${weekday}, ${day} ${month_name} ${year} 12:00:00 +0000
")
endfunction()
