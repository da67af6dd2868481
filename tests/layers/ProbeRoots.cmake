# Preprocesses one include at a time with a library's include path (ROOTS/
# <library>.txt): each header that the layer may not use must not be found,
# each it may use must be.
#   cmake -DROOTS= -DCXX= -P ProbeRoots.cmake
set(hidden
  "mahjong_platform|framework/core/Value.h"
  "mahjong_platform|platform/sdl/SdlRuntime.h"
  "mahjong_framework|mahjong/model/Mahjong.h"
  "mahjong_framework|platform/sdl/SdlRuntime.h"
  "mahjong_test_support|mahjong/game/RunningGame.h")
set(found
  "mahjong_platform|platform/display/Stage.h"
  "mahjong_framework|framework/core/Value.h"
  "mahjong_framework|platform/display/Stage.h"
  "mahjong_test_support|support/TempDir.h")

function(probe library header result)
  file(READ ${ROOTS}/${library}.txt dirs)
  list(TRANSFORM dirs PREPEND "-I")
  file(WRITE ${ROOTS}/probe.cpp "#include \"${header}\"\n")
  execute_process(COMMAND ${CXX} -std=c++20 -E ${dirs} ${ROOTS}/probe.cpp
    RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE errors)
  set(${result} ${status} PARENT_SCOPE)
  set(errors "${errors}" PARENT_SCOPE)
endfunction()

set(faults "")
foreach(case IN LISTS hidden)
  string(REPLACE "|" ";" case "${case}")
  list(GET case 0 library)
  list(GET case 1 header)
  probe(${library} ${header} status)
  if(status EQUAL 0 OR NOT errors MATCHES "${header}")
    string(APPEND faults "\n  ${library} finds ${header}")
  endif()
endforeach()
foreach(case IN LISTS found)
  string(REPLACE "|" ";" case "${case}")
  list(GET case 0 library)
  list(GET case 1 header)
  probe(${library} ${header} status)
  if(NOT status EQUAL 0)
    string(APPEND faults "\n  ${library} does not find ${header}:\n${errors}")
  endif()
endforeach()
if(faults)
  message(FATAL_ERROR "The include roots:${faults}")
endif()
