# The folders include downwards only: board/ at the bottom, then windows/,
# then scores/, then the program (game_start.*, main.cpp), each folder with
# its qt/ subfolder at its own level. A file that includes one of a folder
# above its own fails here, with the line that does it; the linker does not
# notice, since the core is one library.
#   cmake -D source=SOURCE_DIR -P include_direction.cmake
set(levels board windows scores)

# level_of(<path> <variable>): the level of the folder a path lies in: 0 for
# board/, 1 windows/, 2 scores/, 3 the program's files at the top.
function(level_of path variable)
  string(REGEX MATCH "^[^/]+" folder "${path}")
  list(FIND levels "${folder}" level)
  if(level EQUAL -1)
    set(level 3)
  endif()
  set(${variable} ${level} PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE files RELATIVE ${source} ${source}/board/*.h ${source}/board/*.cpp
     ${source}/windows/*.h ${source}/windows/*.cpp ${source}/scores/*.h ${source}/scores/*.cpp)
list(SORT files)
set(upward)
foreach(file IN LISTS files)
  level_of(${file} own)
  file(STRINGS ${source}/${file} includes REGEX "^#include \"")
  foreach(include IN LISTS includes)
    string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" included "${include}")
    level_of(${included} level)
    if(level GREATER own)
      list(APPEND upward "${file}: ${include}")
    endif()
  endforeach()
endforeach()
if(upward)
  list(JOIN upward "\n  " lines)
  message(FATAL_ERROR "these files include a folder above their own:\n  ${lines}")
endif()
list(LENGTH files count)
message("${count} files of board/, windows/ and scores/ include downwards only")
