# The shipped cages as CMake lists, read from the one table that the program and
# the generator include (src/cages/include/shipped_cages.def), a row a line:
#   ENDOHEDRAL_CAGE_LABELS       every shipped cage, the menu's first, in the table's order
#   ENDOHEDRAL_MENU_CAGE_LABELS  the menu's cages, in menu order
set(ENDOHEDRAL_CAGE_TABLE ${CMAKE_CURRENT_LIST_DIR}/../src/cages/include/shipped_cages.def)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${ENDOHEDRAL_CAGE_TABLE})
file(STRINGS ${ENDOHEDRAL_CAGE_TABLE} cage_rows REGEX "^CAGE\\(")
set(ENDOHEDRAL_CAGE_LABELS "")
set(ENDOHEDRAL_MENU_CAGE_LABELS "")
foreach(row IN LISTS cage_rows)
  if(NOT row MATCHES "^CAGE\\(\"([^\"]+)\", *[^,]+, *([0-9]+),")
    message(FATAL_ERROR "endohedral: cannot read this row of ${ENDOHEDRAL_CAGE_TABLE}: ${row}")
  endif()
  list(APPEND ENDOHEDRAL_CAGE_LABELS ${CMAKE_MATCH_1})
  if(NOT CMAKE_MATCH_2 EQUAL 0)
    list(APPEND ENDOHEDRAL_MENU_CAGE_LABELS ${CMAKE_MATCH_1})
  endif()
endforeach()
