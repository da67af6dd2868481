# The programs the build runs: mahjong_embed and mahjong_pack_image
# (cmake/Embed.cmake), mahjong_levels_codegen (cmake/Generated.cmake) make
# sources, mahjong_layer_check checks the includes (cmake/Layers.cmake).
# They run on the machine that builds, so a cross build (the web's) builds
# them with the host's compiler: this project configured once more for the
# host in host-generators/, of which only these programs are built.
set(MAHJONG_GENERATORS mahjong_embed mahjong_pack_image mahjong_levels_codegen mahjong_layer_check)

if(NOT CMAKE_CROSSCOMPILING)
  add_executable(mahjong_embed ${CMAKE_SOURCE_DIR}/tools/embed/EmbedFile.cpp)
  add_executable(mahjong_pack_image ${CMAKE_SOURCE_DIR}/tools/embed/PackImage.cpp
    ${CMAKE_SOURCE_DIR}/src/platform/render/PackedImage.cpp
    ${CMAKE_SOURCE_DIR}/src/platform/render/PngCodec.cpp
    ${CMAKE_SOURCE_DIR}/src/platform/render/TransparentEdges.cpp)
  target_include_directories(mahjong_pack_image PRIVATE $<TARGET_PROPERTY:mahjong_platform,INTERFACE_INCLUDE_DIRECTORIES>)
  target_link_libraries(mahjong_pack_image PRIVATE mahjong_stb mahjong_lz4)
  add_executable(mahjong_levels_codegen ${CMAKE_SOURCE_DIR}/tools/levels/codegen/LevelsCodegen.cpp)
  file(GLOB layer_check_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/layers/*.cpp)
  add_executable(mahjong_layer_check ${layer_check_sources})
  mahjong_headers_under(layer_check_headers tools/layers)
  mahjong_header_checks(mahjong_layer_check HEADERS ${layer_check_headers})
  return()
endif()

include(ExternalProject)
set(host_dir ${CMAKE_BINARY_DIR}/host-generators)
set(host_programs ${MAHJONG_GENERATORS})
list(TRANSFORM host_programs PREPEND ${host_dir}/bin/)
# The shared machine's job cap holds for this nested build too.
set(host_jobs)
if(DEFINED ENV{MAHJONG_JOBS})
  set(host_jobs --parallel $ENV{MAHJONG_JOBS})
endif()
ExternalProject_Add(mahjong_host_generators
  SOURCE_DIR ${CMAKE_SOURCE_DIR}
  BINARY_DIR ${host_dir}
  CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release -DMAHJONG_TESTS=OFF -DMAHJONG_BENCH=OFF
  BUILD_COMMAND ${CMAKE_COMMAND} --build ${host_dir} ${host_jobs} --target ${MAHJONG_GENERATORS}
  INSTALL_COMMAND ""
  # Always asked, so that an edit to a generator's source rebuilds it; the
  # nested build decides what is out of date.
  BUILD_ALWAYS ON
  BUILD_BYPRODUCTS ${host_programs})
foreach(program IN LISTS MAHJONG_GENERATORS)
  add_executable(${program} IMPORTED GLOBAL)
  set_target_properties(${program} PROPERTIES IMPORTED_LOCATION ${host_dir}/bin/${program})
  add_dependencies(${program} mahjong_host_generators)
endforeach()
