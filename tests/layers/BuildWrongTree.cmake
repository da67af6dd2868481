# Builds the wrong tree (wrong/) and checks that the build fails naming each
# wrong include with the rule it breaks, and nothing that is allowed.
#   cmake -DWRONG_TREE= -DBUILD_DIR= -DMAHJONG_SOURCE_DIR= -DCHECKER= -DCXX= -DGENERATOR= -P BuildWrongTree.cmake
set(named
  # Seven ways past a scan of the include lines' text.
  "src/framework/core/RelativeUp.h includes mahjong/board/MahjongBoard.h: framework/ may include"
  "src/framework/core/DotDot.h includes mahjong/board/MahjongBoard.h: framework/ may include"
  "src/platform/files/ThroughMacro.h includes framework/core/Value.h: platform/ may include"
  "src/platform/files/Continued.h includes framework/core/Value.h: platform/ may include"
  "src/framework/core/Commented.h includes mahjong/board/MahjongBoard.h: framework/ may include"
  "src/framework/core/Wrong.hpp includes mahjong/board/MahjongBoard.h: framework/ may include"
  "src/mahjong/board/Controlled.h includes mahjong/controller/MahjongGameController.h: mahjong/board/ may include"
  # The tests keep the rules too.
  "tests/framework/core/WrongTest.cpp includes mahjong/game/MahjongApplicationDetails.h: tests/framework/ may include"
  # Layers and folders.
  "src/platform/display/Wrong.h includes <SDL2> (SDL2/SDL.h): platform/ may include"
  "src/platform/display/Wrong.h includes framework/core/Value.h: platform/ may include"
  "src/platform/sdl/Wrong.h includes mahjong/model/Mahjong.h: platform/sdl/ may include"
  "src/framework/game/Wrong.h includes framework/user/model/PlayerService.h: framework/game/ may include"
  "src/mahjong/view/Wrong.h includes mahjong/controller/MahjongGameController.h: mahjong/view/ may include"
  "src/mahjong/controller/Wrong.cpp includes mahjong/game/GameInitializer.h: mahjong/controller/ may include"
  "src/mahjong/board/Wrong.h includes mahjong/view/components/MahjongTile.h: mahjong/board/ may include"
  "src/mahjong/board/Wrong.h includes mahjong/model/domain/MahjongLevel.h: mahjong/board/ may include"
  "src/mahjong/controller/WrongScreen.h includes mahjong/view/components/MahjongLevelsComponent.h: mahjong/controller/ may include"
  "src/mahjong/controller/ioc/Wrong.h includes mahjong/game/ioc/MahjongGameBuilder.h: mahjong/controller/ioc/ may include")
# Allowed, or reached only through a file that answers for it.
set(unnamed
  "src/framework/core/Reaches.cpp includes"
  "src/mahjong/controller/Allowed.cpp includes"
  "src/platform/display/Wrong.h includes platform/"
  "src/platform/sdl/Wrong.h includes <SDL2>"
  "src/framework/game/Wrong.h includes framework/core/"
  "src/mahjong/view/Wrong.h includes mahjong/view/"
  "src/mahjong/controller/Wrong.cpp includes mahjong/view/"
  "src/mahjong/board/Wrong.h includes mahjong/board/"
  "src/mahjong/board/Wrong.h includes framework/util/"
  "src/mahjong/controller/WrongScreen.h includes mahjong/view/components/LevelButtonAccess.h"
  "src/mahjong/controller/ioc/Wrong.h includes mahjong/view/")

execute_process(COMMAND ${CMAKE_COMMAND} -S ${WRONG_TREE} -B ${BUILD_DIR} -G ${GENERATOR}
    -DCMAKE_CXX_COMPILER=${CXX} -DMAHJONG_SOURCE_DIR=${MAHJONG_SOURCE_DIR} -DMAHJONG_LAYER_CHECK_PROGRAM=${CHECKER}
  RESULT_VARIABLE configured OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT configured EQUAL 0)
  message(FATAL_ERROR "The wrong tree did not configure:\n${output}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR}
  RESULT_VARIABLE built OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(built EQUAL 0)
  message(FATAL_ERROR "The wrong tree built:\n${output}")
endif()
set(faults "")
foreach(line IN LISTS named)
  string(FIND "${output}" "${line}" at)
  if(at EQUAL -1)
    string(APPEND faults "\n  not named: ${line}")
  endif()
endforeach()
foreach(line IN LISTS unnamed)
  string(FIND "${output}" "${line}" at)
  if(NOT at EQUAL -1)
    string(APPEND faults "\n  named though allowed: ${line}")
  endif()
endforeach()
if(faults)
  message(FATAL_ERROR "The check of the wrong tree:${faults}\nIts build said:\n${output}")
endif()
