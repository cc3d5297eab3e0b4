# The committed pictures (windows/pictures and the desktop icons in
# packaging/icons) are what windows/pictures/draw_pictures.py draws: it draws
# them afresh into a scratch tree and each must equal its committed file, byte
# for byte. So a change to the drawing program that is not drawn again, or a
# picture edited by hand, fails here. The program needs python3 and
# ImageMagick's convert (./dev test installs both); without them the test
# says it is skipped.
#   cmake -D source=SOURCE_DIR -D scratch=DIR -P pictures_as_drawn.cmake
foreach(program python3 convert)
  find_program(${program}_path ${program})
  if(NOT ${program}_path)
    message("skipped: ${program} is not installed")
    return()
  endif()
endforeach()

file(REMOVE_RECURSE ${scratch})
execute_process(COMMAND ${python3_path} ${source}/windows/pictures/draw_pictures.py ${scratch}
                COMMAND_ERROR_IS_FATAL ANY)
file(GLOB_RECURSE drawn RELATIVE ${scratch} ${scratch}/*)
list(SORT drawn)
file(GLOB_RECURSE committed RELATIVE ${source}
     ${source}/windows/pictures/*.gif ${source}/windows/pictures/*.jpg
     ${source}/windows/pictures/*.ico ${source}/packaging/icons/*)
list(SORT committed)
if(NOT drawn STREQUAL committed)
  message(FATAL_ERROR "the program draws\n  ${drawn}\nbut the tree holds\n  ${committed}")
endif()
set(differing)
foreach(picture IN LISTS drawn)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${scratch}/${picture}
                          ${source}/${picture} RESULT_VARIABLE different)
  if(different)
    list(APPEND differing ${picture})
  endif()
endforeach()
if(differing)
  message(FATAL_ERROR "drawn afresh, these differ from their committed files: ${differing}\n"
                      "(python3 windows/pictures/draw_pictures.py draws them again)")
endif()
list(LENGTH drawn count)
message("all ${count} pictures are as draw_pictures.py draws them")
