# Fails when a source file includes what its layer or folder may not: run
# before anything is compiled (see CMakeLists.txt), so a wrong include is a
# build error, not a link line that happens to work. Every layer sees the
# whole of src/ on its include path, so only this check keeps them apart.
#   cmake -DSOURCE_DIR=<tree> [-DSTAMP=<file>] -P cmake/CheckLayers.cmake
# The rules are those of docs/ARCHITECTURE.md: a folder (under src/), "|",
# and the include prefixes it may not use, separated by commas; a prefix
# written "!prefix" is allowed even where a forbidden one covers it. The
# first folder that matches a file wins.

# What the controllers may see of the views: the screens' controls by name,
# the level buttons, the feedback interfaces, and the board view that the
# board controller hands the board's changes to.
set(VIEWS_CONTRACT
  mahjong/view/board/MahjongBoardView.h
  mahjong/view/components/LayoutComponentAccess.h
  mahjong/view/components/GameScreenNames.h
  mahjong/view/components/LevelButtonAccess.h
  mahjong/view/feedback/BoardFeedback.h
  mahjong/view/feedback/ClockFeedback.h)
list(TRANSFORM VIEWS_CONTRACT PREPEND "!")
list(JOIN VIEWS_CONTRACT "," VIEWS_CONTRACT)

set(RULES
  # The SDL2 edge: the portable platform and SDL only.
  "platform/sdl/|framework/,mahjong/,app/"
  # The portable platform: no SDL, nothing above it.
  "platform/|platform/sdl/,framework/,mahjong/,app/,SDL"
  # The economy: level rewards beneath the player's services, both beneath
  # the service container that builds them.
  "framework/game/|framework/user/,framework/container/,mahjong/,app/,platform/sdl/,SDL"
  "framework/user/|framework/container/,mahjong/,app/,platform/sdl/,SDL"
  "framework/|mahjong/,app/,platform/sdl/,SDL"
  # The board's rules stand beneath the rest of the game: their own folder
  # and the framework's small helpers only. No platform either: the clock
  # and the random source are handed in.
  "mahjong/board/|mahjong/,!mahjong/board/,framework/,!framework/util/,app/,platform/,SDL"
  # Views know nothing of the controllers or of the game that assembles them.
  "mahjong/view/|mahjong/controller/,mahjong/game/,mahjong/driver/,app/,platform/sdl/,SDL"
  # The builder assembles the controllers from the views it is given.
  "mahjong/controller/ioc/|mahjong/game/,mahjong/driver/,app/,platform/sdl/,SDL"
  # The other controllers see the views only through their contract.
  "mahjong/controller/|mahjong/view/,${VIEWS_CONTRACT},mahjong/game/,mahjong/driver/,app/,platform/sdl/,SDL"
  "mahjong/model/|mahjong/view/,mahjong/controller/,mahjong/game/,mahjong/board/,app/,platform/sdl/,SDL"
  "mahjong/|app/,platform/sdl/,SDL"
)

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "CheckLayers.cmake needs -DSOURCE_DIR=<tree>")
endif()

file(GLOB_RECURSE files RELATIVE ${SOURCE_DIR}/src ${SOURCE_DIR}/src/*.h ${SOURCE_DIR}/src/*.cpp)
set(broken "")
foreach(file IN LISTS files)
  set(forbidden "")
  foreach(rule IN LISTS RULES)
    string(REPLACE "|" ";" parts "${rule}")
    string(REPLACE "," ";" parts "${parts}")
    list(GET parts 0 folder)
    string(FIND "${file}" "${folder}" at)
    if(at EQUAL 0)
      list(SUBLIST parts 1 -1 forbidden)
      break()
    endif()
  endforeach()
  if(NOT forbidden)
    continue()
  endif()
  set(excepted "")
  foreach(prefix IN LISTS forbidden)
    if(prefix MATCHES "^!(.*)$")
      list(APPEND excepted "${CMAKE_MATCH_1}")
      list(REMOVE_ITEM forbidden "${prefix}")
    endif()
  endforeach()
  file(STRINGS ${SOURCE_DIR}/src/${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]*)[>\"].*$" "\\1" included "${line}")
    set(allowed FALSE)
    foreach(prefix IN LISTS excepted)
      string(FIND "${included}" "${prefix}" at)
      if(at EQUAL 0)
        set(allowed TRUE)
      endif()
    endforeach()
    if(allowed)
      continue()
    endif()
    foreach(prefix IN LISTS forbidden)
      string(FIND "${included}" "${prefix}" at)
      if(at EQUAL 0)
        string(APPEND broken "\n  src/${file} includes ${included}")
      endif()
    endforeach()
  endforeach()
endforeach()

if(broken)
  message(FATAL_ERROR "Includes across the layer rules (docs/ARCHITECTURE.md):${broken}")
endif()
if(STAMP)
  file(TOUCH ${STAMP})
endif()
