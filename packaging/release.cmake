# A release is named in one place, the newest entry of debian/changelog (raise
# it with `dch -v VERSION`). Before project(), this reads every entry into
#   orbilan_version        the newest entry's version, which project() takes
#   orbilan_release_date   its date, YYYY-MM-DD
#   orbilan_releases       the metainfo's <release> elements, newest first
# and the manual page and the metainfo are configured from them
# (packaging/CMakeLists.txt); check_version.cmake reads it too.
# A month or a day of the month, as two digits: "7" becomes "07".
function(two_digits variable)
  string(LENGTH "${${variable}}" digits)
  if(digits EQUAL 1)
    set(${variable} 0${${variable}} PARENT_SCOPE)
  endif()
endfunction()

function(orbilan_read_changelog)
  set(changelog ${CMAKE_CURRENT_LIST_DIR}/../debian/changelog)
  if(NOT CMAKE_SCRIPT_MODE_FILE)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${changelog})
  endif()
  file(STRINGS ${changelog} changelog_lines REGEX "^(orbilan \\(| -- )")
  set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  set(orbilan_version)
  set(orbilan_releases)
  foreach(line IN LISTS changelog_lines)
    if(line MATCHES "^orbilan \\(([^)]+)\\)")
      set(version ${CMAKE_MATCH_1})
    elseif(line MATCHES "^ -- .*>  [A-Z][a-z][a-z], +([0-9]+) ([A-Z][a-z][a-z]) ([0-9]+) ")
      list(FIND months ${CMAKE_MATCH_2} month)
      math(EXPR month "${month} + 1" OUTPUT_FORMAT DECIMAL)
      set(day ${CMAKE_MATCH_1})
      two_digits(month)
      two_digits(day)
      set(date ${CMAKE_MATCH_3}-${month}-${day})
      if(NOT orbilan_version)
        set(orbilan_version ${version})
        set(orbilan_release_date ${date})
      endif()
      string(APPEND orbilan_releases "\n    <release version=\"${version}\" date=\"${date}\"/>")
    endif()
  endforeach()
  if(NOT orbilan_version MATCHES "^[0-9]+(\\.[0-9]+)*$")
    message(FATAL_ERROR "debian/changelog: the newest entry's version '${orbilan_version}' is not "
                        "a version CMake takes (numbers and dots), or its signature line is missing")
  endif()
  set(orbilan_version ${orbilan_version} PARENT_SCOPE)
  set(orbilan_release_date ${orbilan_release_date} PARENT_SCOPE)
  set(orbilan_releases "${orbilan_releases}" PARENT_SCOPE)
endfunction()
orbilan_read_changelog()
