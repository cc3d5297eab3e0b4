# The release is raised in debian/changelog alone: the version CMake took, the
# metainfo's newest release and the manual page's title line must all name
# the version and the date of the changelog's newest entry, as release.cmake
# reads it. A file that kept a version of its own, or a project() given one,
# fails here. Where dpkg-parsechangelog is installed, the reading is checked
# against dpkg's own.
# Run by CTest with -D project_version, manual_page, metainfo.
include(${CMAKE_CURRENT_LIST_DIR}/release.cmake)
message(STATUS "debian/changelog: ${orbilan_version} of ${orbilan_release_date}")

set(failed)
find_program(parsechangelog dpkg-parsechangelog)
if(parsechangelog)
  execute_process(COMMAND ${parsechangelog} -l ${CMAKE_CURRENT_LIST_DIR}/../debian/changelog -S Version
                  OUTPUT_VARIABLE dpkg_version OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  if(NOT dpkg_version STREQUAL orbilan_version)
    list(APPEND failed "dpkg-parsechangelog reads version ${dpkg_version}")
  endif()
endif()
if(NOT project_version STREQUAL orbilan_version)
  list(APPEND failed "CMake's project version is ${project_version}")
endif()

file(READ ${metainfo} xml)
string(REGEX MATCH "<release [^>]*>" release "${xml}")
if(NOT release STREQUAL "<release version=\"${orbilan_version}\" date=\"${orbilan_release_date}\"/>")
  list(APPEND failed "the metainfo's newest release is '${release}'")
endif()

file(STRINGS ${manual_page} title REGEX "^\\.TH ")
if(NOT title STREQUAL ".TH ORBILAN 6 \"${orbilan_release_date}\" \"Orbilan ${orbilan_version}\" \"Games\"")
  list(APPEND failed "the manual page's title line is '${title}'")
endif()

if(failed)
  list(JOIN failed "\n  " failed)
  message(FATAL_ERROR "debian/changelog's newest entry is ${orbilan_version} of "
                      "${orbilan_release_date}, but\n  ${failed}")
endif()
