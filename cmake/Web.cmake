# The WebAssembly build (emscripten): the same libraries, the program of
# src/app/WebMain.cpp and the page of web/. The libraries it links come from
# the prefix scripts/web-prefix.sh builds; scripts/web configures with it.

# The decimal case runner, for the desktop suite to run under node: the
# web's number text must give the desktop's results.
add_subdirectory(tools/decimal-check)

# The case runner runs under node and reads the repository's files.
target_link_options(decimal-check PRIVATE -sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1)

# SDL 2.26's audio calls these from JavaScript; through Ninja a "$" in a
# flag gets mangled, so the names go in a file.
set(web_library_functions ${CMAKE_BINARY_DIR}/web-library-functions.txt)
file(WRITE ${web_library_functions} "[\"$autoResumeAudioContext\",\"$dynCall\"]")

# The names of the files the page fetches for the program (cmake/Embed.cmake),
# of those among them that are pictures for the browser to decode, and of
# those it brings after start-up.
set(web_assets_list ${CMAKE_BINARY_DIR}/web-assets.js)
function(web_js_array out)
  list(TRANSFORM ARGN PREPEND "\"")
  list(TRANSFORM ARGN APPEND "\"")
  list(JOIN ARGN ", " joined)
  set(${out} "[${joined}]" PARENT_SCOPE)
endfunction()
web_js_array(web_fetched ${MAHJONG_FETCHED_FILES})
web_js_array(web_pictures ${MAHJONG_FETCHED_PICTURES})
web_js_array(web_late ${MAHJONG_LATE_FILES})
file(WRITE ${web_assets_list} "Module.mahjongAssets = ${web_fetched};\nModule.mahjongPictures = ${web_pictures};\n"
  "Module.mahjongLateAssets = ${web_late};\n")

target_link_options(mahjong PRIVATE
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=16777216
  -sENVIRONMENT=web
  -sEXPORTED_FUNCTIONS=_main,_mahjong_wake,_mahjong_driver,_mahjong_files_arrived,_mahjong_page_hidden,_mahjong_context_restored,_mahjong_redraw
  -sEXPORTED_RUNTIME_METHODS=FS,UTF8ToString,ccall
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${web_library_functions}"
  -lidbfs.js
  "SHELL:--pre-js ${web_assets_list}"
  "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/web/pre.js"
  "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/web/audio.js")
set_property(TARGET mahjong APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/web/pre.js ${CMAKE_SOURCE_DIR}/web/audio.js)

# The page picks the atlas to fetch by the program's own threshold.
set(web_assets_header ${CMAKE_SOURCE_DIR}/src/framework/assets/GameAssets.h)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${web_assets_header})
file(STRINGS ${web_assets_header} web_double_scale_line REGEX "WEB_DOUBLE_SCALE_FROM = ")
string(REGEX MATCH "[0-9]+\\.[0-9]+" web_double_scale_from "${web_double_scale_line}")
if(NOT web_double_scale_from)
  message(FATAL_ERROR "no WEB_DOUBLE_SCALE_FROM in ${web_assets_header}")
endif()

# The site: the page, its manifest, service worker and icons beside the
# program, each also stored Brotli- and gzip-compressed for the server to
# hand out.
set(web_site ${CMAKE_BINARY_DIR}/site)
set(web_page_files index.html manifest.webmanifest sw.js)
set(web_site_outputs)
set(web_asset_copies)
foreach(symbol input IN ZIP_LISTS MAHJONG_FETCHED_FILES MAHJONG_FETCHED_INPUTS)
  list(APPEND web_asset_copies COMMAND ${CMAKE_COMMAND} -E copy_if_different ${input} ${web_site}/assets/${symbol})
  list(APPEND web_site_outputs ${web_site}/assets/${symbol})
endforeach()
set(web_rest_inputs)
mahjong_split_pairs("${MAHJONG_WEB_RESTS}" web_rest_symbols web_rest_files)
foreach(symbol file IN ZIP_LISTS web_rest_symbols web_rest_files)
  list(APPEND web_rest_inputs ${CMAKE_SOURCE_DIR}/assets/${file})
  list(APPEND web_asset_copies COMMAND ${CMAKE_COMMAND} -E copy_if_different ${CMAKE_SOURCE_DIR}/assets/${file}
       ${web_site}/assets/${symbol})
  list(APPEND web_site_outputs ${web_site}/assets/${symbol})
endforeach()
foreach(file IN LISTS web_page_files)
  list(APPEND web_site_outputs ${web_site}/${file})
endforeach()
add_custom_command(
  OUTPUT ${web_site_outputs} ${web_site}/mahjong.js ${web_site}/mahjong.wasm
  COMMAND ${CMAKE_COMMAND} -E make_directory ${web_site}/icons
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${CMAKE_SOURCE_DIR}/web/index.html
          ${CMAKE_SOURCE_DIR}/web/manifest.webmanifest ${CMAKE_SOURCE_DIR}/web/sw.js ${web_site}
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${CMAKE_SOURCE_DIR}/assets/icons/icon-144.png
          ${CMAKE_SOURCE_DIR}/assets/icons/icon-512.png ${web_site}/icons
  COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_FILE_DIR:mahjong>/mahjong.js
          $<TARGET_FILE_DIR:mahjong>/mahjong.wasm ${web_site}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${web_site}/assets
  ${web_asset_copies}
  COMMAND python3 ${CMAKE_SOURCE_DIR}/tools/web/finish_site.py ${web_site} DOUBLE_SCALE_FROM=${web_double_scale_from}
  DEPENDS mahjong ${CMAKE_SOURCE_DIR}/web/index.html ${CMAKE_SOURCE_DIR}/web/manifest.webmanifest
          ${CMAKE_SOURCE_DIR}/web/sw.js ${CMAKE_SOURCE_DIR}/tools/web/finish_site.py ${MAHJONG_FETCHED_INPUTS}
          ${web_rest_inputs}
  COMMENT "Assembling the web site"
  VERBATIM)
add_custom_target(mahjong_site ALL DEPENDS ${web_site_outputs})
