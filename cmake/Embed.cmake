# The game's assets compiled into the binary: nothing is read from files at
# run time. Each file of assets/ listed below becomes a generated source with
# its bytes as a constant array, and one header declares the accessors:
#
#   #include "mahjong/assets/EmbeddedFiles.h"
#   std::span<const std::uint8_t> bytes = mj::embedded::GameAtlasTexture();
#
# The files themselves are made by tools/art/generate and tools/sounds/generate
# and committed, so the build needs no Python. Images listed in
# MAHJONG_PACKED_IMAGES are embedded in the packed form the game unpacks
# fastest (platform/render/PackedImage.h), made here by mahjong_pack_image
# (cmake/Generators.cmake). mj::embedded::GameAtlasTextureAvailable() and the
# like say whether a file is there at all: on the web the page may leave one
# out.

set(MAHJONG_PACKED_IMAGES GameAtlasTexture GameAtlasTexture2x StickRiceTexture BlackTexture Loading LauncherIcon)

# On the web the largest files do not sit inside the program: the page
# fetches them alongside it (cmake/Web.cmake), so the first frame waits for
# less and the downloads run in parallel. The page fetches one of the two
# atlases, the one for the screen's density.
# The pictures among them come in the browser's own formats, small on the
# wire (tools/art/generate makes them), for the browser to decode: the
# font's page too, smaller as a lossless WebP than in the program.
# Start-up does without the music and the effects (sound may start only at
# the first touch anyway): the page brings them once the first screen is up,
# so that the effects (a fifth of the program, compressed) are not in the
# way of the program, nor their decoding in its start.
if(EMSCRIPTEN)
  set(MAHJONG_LATE_FILES GameMusicSound ClickSFX MatchSFX BlockedSFX LevelCompletedSFX TickSFX)
  set(MAHJONG_FETCHED_FILES GameAtlasTexture GameAtlasTexture2x StickRiceTexture Loading ${MAHJONG_LATE_FILES})
  set(MAHJONG_WEB_PICTURES
    GameAtlasTexture   web/Game.webp
    GameAtlasTexture2x web/Game-2x.webp
    StickRiceTexture   web/StickRice.webp
    Loading            web/Loading.webp)
  # Only the page fetches these: the rows of each atlas below the first
  # screen's regions, once that screen is drawn (web/pre.js puts the two
  # pictures together in one texture).
  set(MAHJONG_WEB_RESTS
    GameAtlasTextureRest   web/Game-rest.webp
    GameAtlasTexture2xRest web/Game-2x-rest.webp)
endif()
set(MAHJONG_FETCHED_INPUTS)
set(fetched_in_order)
set(MAHJONG_FETCHED_ORIGINALS)
set(MAHJONG_FETCHED_PICTURES)

set(MAHJONG_EMBEDDED_FILES
  GameAtlasTexture   atlas/Game.png
  GameAtlasXml       atlas/Game.xml
  GameAtlasTexture2x atlas/Game-2x.png
  GameAtlasXml2x     atlas/Game-2x.xml
  StickRiceTexture   fonts/StickRice.png
  StickRiceXml       fonts/StickRice.fnt
  BlackTexture       images/BlackTexture.png
  Loading            images/Loading.png
  LauncherIcon       icons/icon-96.png
  GameMusicSound     sounds/GameMusic.ogg
  ClickSFX           sounds/ClickSFX.wav
  MatchSFX           sounds/MatchSFX.wav
  BlockedSFX         sounds/BlockedSFX.wav
  LevelCompletedSFX  sounds/LevelCompletedSFX.wav
  TickSFX            sounds/TickSFX.wav
  GameXml            layout/game.xml)

set(embed_dir ${CMAKE_BINARY_DIR}/generated/mahjong/assets)
set(embed_sources)
set(embed_declarations)
mahjong_split_pairs("${MAHJONG_EMBEDDED_FILES}" embed_symbols embed_files)
foreach(symbol file IN ZIP_LISTS embed_symbols embed_files)
  set(input ${CMAKE_SOURCE_DIR}/assets/${file})
  set(output ${embed_dir}/Embedded${symbol}.cpp)
  if(symbol IN_LIST MAHJONG_FETCHED_FILES)
    list(APPEND fetched_in_order ${symbol})
    configure_file(${CMAKE_SOURCE_DIR}/cmake/FetchedFile.cpp.in ${output} @ONLY)
    list(APPEND MAHJONG_FETCHED_ORIGINALS ${input})
    list(FIND MAHJONG_WEB_PICTURES ${symbol} picture)
    if(picture GREATER_EQUAL 0)
      math(EXPR picture "${picture} + 1")
      list(GET MAHJONG_WEB_PICTURES ${picture} file)
      set(input ${CMAKE_SOURCE_DIR}/assets/${file})
      list(APPEND MAHJONG_FETCHED_PICTURES ${symbol})
    endif()
    list(APPEND MAHJONG_FETCHED_INPUTS ${input})
  elseif(symbol IN_LIST MAHJONG_PACKED_IMAGES)
    set(packed ${embed_dir}/${symbol}.packed)
    add_custom_command(
      OUTPUT ${output}
      COMMAND mahjong_pack_image ${input} ${packed}
      COMMAND mahjong_embed ${packed} ${output} mj::embedded ${symbol}
      DEPENDS mahjong_pack_image mahjong_embed ${input}
      COMMENT "Packing and embedding assets/${file}"
      VERBATIM)
  else()
    add_custom_command(
      OUTPUT ${output}
      COMMAND mahjong_embed ${input} ${output} mj::embedded ${symbol}
      DEPENDS mahjong_embed ${input}
      COMMENT "Embedding assets/${file}"
      VERBATIM)
  endif()
  list(APPEND embed_sources ${output})
  string(APPEND embed_declarations "// assets/${file}\nstd::span<const std::uint8_t> ${symbol}();\n")
  if(symbol IN_LIST MAHJONG_FETCHED_FILES)
    string(APPEND embed_declarations "bool ${symbol}Available();\n")
  else()
    string(APPEND embed_declarations "inline bool ${symbol}Available() { return true; }\n")
  endif()
endforeach()
# The names in the order of their inputs, which the users of both pair up.
set(MAHJONG_FETCHED_FILES ${fetched_in_order})

file(CONFIGURE OUTPUT ${embed_dir}/EmbeddedFiles.h CONTENT
"#pragma once
// Generated by cmake/Embed.cmake: the bytes of the files of assets/, compiled in.

#include <cstdint>
#include <span>

namespace mj::embedded {

@embed_declarations@
}  // namespace mj::embedded
" @ONLY)

target_sources(mahjong_game PRIVATE ${embed_sources})
