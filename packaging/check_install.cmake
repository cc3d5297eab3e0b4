# Installs the build into an empty folder and checks that a desktop finds what
# it needs to list and start the game: the binary the entry starts, the icon it
# names at every size, the metainfo that points at the entry, the manual
# page, and nothing else.
# Run by CTest with -D build, prefix, app_id, icon_sizes, bindir, datadir, mandir.
file(REMOVE_RECURSE ${prefix})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${build} --prefix ${prefix}
                RESULT_VARIABLE install_failed OUTPUT_QUIET)
if(install_failed)
  message(FATAL_ERROR "cmake --install failed: ${install_failed}")
endif()

function(value_of key file out)
  file(STRINGS ${file} lines REGEX "^${key}=")
  list(LENGTH lines count)
  if(NOT count EQUAL 1)
    message(FATAL_ERROR "${file}: expected one ${key}= line, found ${count}")
  endif()
  string(REGEX REPLACE "^${key}=" "" value "${lines}")
  set(${out} "${value}" PARENT_SCOPE)
endfunction()

set(desktop_entry ${datadir}/applications/${app_id}.desktop)
set(metainfo ${datadir}/metainfo/${app_id}.metainfo.xml)
value_of(Exec ${prefix}/${desktop_entry} program)
value_of(Icon ${prefix}/${desktop_entry} icon)

set(binary ${bindir}/${program})
execute_process(COMMAND test -f ${prefix}/${binary} -a -x ${prefix}/${binary}
                RESULT_VARIABLE not_runnable)
if(not_runnable)
  message(SEND_ERROR "the desktop entry starts ${program}, but ${binary} is not an installed program")
endif()

set(manual_page ${mandir}/man6/${program}.6)
set(expected ${binary} ${desktop_entry} ${metainfo} ${manual_page}
             ${datadir}/icons/hicolor/scalable/apps/${icon}.svg)
foreach(size IN LISTS icon_sizes)
  set(png ${datadir}/icons/hicolor/${size}x${size}/apps/${icon}.png)
  list(APPEND expected ${png})
  if(EXISTS ${prefix}/${png})
    # A PNG keeps its width and height as two big-endian 32-bit numbers from byte 16.
    file(READ ${prefix}/${png} header OFFSET 16 LIMIT 8 HEX)
    string(SUBSTRING ${header} 0 8 width)
    string(SUBSTRING ${header} 8 8 height)
    math(EXPR width "0x${width}")
    math(EXPR height "0x${height}")
    if(NOT width EQUAL size OR NOT height EQUAL size)
      message(SEND_ERROR "${png} is ${width}x${height}")
    endif()
  endif()
endforeach()

file(READ ${prefix}/${metainfo} metadata)
foreach(needed "<id>${app_id}</id>" "<launchable type=\"desktop-id\">${app_id}.desktop</launchable>"
        "<binary>${program}</binary>")
  string(FIND "${metadata}" "${needed}" at)
  if(at EQUAL -1)
    message(SEND_ERROR "${metainfo} lacks ${needed}")
  endif()
endforeach()

file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE ${prefix} ${prefix}/*)
list(SORT installed)
list(SORT expected)
if(NOT installed STREQUAL expected)
  list(JOIN installed "\n  " installed)
  list(JOIN expected "\n  " expected)
  message(SEND_ERROR "installed:\n  ${installed}\nexpected:\n  ${expected}")
endif()
