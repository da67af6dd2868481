# Generated sources. Everything generated goes to ${CMAKE_BINARY_DIR}/generated,
# which is on every layer's include path.

# --- The level catalogue -----------------------------------------------------
# tools/levels/generate_levels.py writes assets/levels (committed); a small C++
# program (mahjong_levels_codegen, cmake/Generators.cmake) turns those files
# into MahjongLevel::LEVEL_1..LEVEL_400, the counts and the four mode orders,
# so the build needs no Python.
set(MAHJONG_LEVEL_DATA
  ${CMAKE_SOURCE_DIR}/assets/levels/layouts.txt
  ${CMAKE_SOURCE_DIR}/assets/levels/deals.txt
  ${CMAKE_SOURCE_DIR}/assets/levels/orders.txt)
set(MAHJONG_LEVEL_SOURCES
  ${CMAKE_BINARY_DIR}/generated/mahjong/model/domain/MahjongLevelConstants.inc
  ${CMAKE_BINARY_DIR}/generated/mahjong/model/MahjongLevelsData.cpp)
add_custom_command(
  OUTPUT ${MAHJONG_LEVEL_SOURCES}
  COMMAND mahjong_levels_codegen ${MAHJONG_LEVEL_DATA} ${CMAKE_BINARY_DIR}/generated
  DEPENDS mahjong_levels_codegen ${MAHJONG_LEVEL_DATA}
  COMMENT "Generating the level catalogue"
  VERBATIM)
# Everything that includes MahjongLevel.h needs the declarations first; a
# target of its own lets dependants of mahjong_game wait for it.
add_custom_target(mahjong_level_catalogue DEPENDS ${MAHJONG_LEVEL_SOURCES})
target_sources(mahjong_game PRIVATE ${MAHJONG_LEVEL_SOURCES})
add_dependencies(mahjong_game mahjong_level_catalogue)
