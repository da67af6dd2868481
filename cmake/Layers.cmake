# What keeps the layers apart (docs/ARCHITECTURE.md): include roots that show
# a library only what it may use, header checks that let the compiler see
# every header, and the check of everything the compiler reported against
# the rules. Also included by the wrong tree of tests/layers.
#
# MAHJONG_LAYER_CHECK_PROGRAM names the checker (a target or a path);
# MAHJONG_LAYER_RULES the document holding the rules.

set(MAHJONG_HEADER_PATTERNS *.h *.hh *.hpp *.hxx)

# The headers under the given folders (relative to the source dir), as
# relative paths.
function(mahjong_headers_under out)
  cmake_parse_arguments(H "" "" "EXCLUDE" ${ARGN})
  set(globs)
  foreach(folder IN LISTS H_UNPARSED_ARGUMENTS)
    foreach(pattern IN LISTS MAHJONG_HEADER_PATTERNS)
      list(APPEND globs ${CMAKE_SOURCE_DIR}/${folder}/${pattern})
    endforeach()
  endforeach()
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR} ${globs})
  foreach(excluded IN LISTS H_EXCLUDE)
    list(FILTER headers EXCLUDE REGEX "^${excluded}/")
  endforeach()
  set(${out} ${headers} PARENT_SCOPE)
endfunction()

# mahjong_include_root(<target> <PUBLIC|INTERFACE> <folder> [EXCLUDE <folder>...])
# Gives the target an include root of its own, include/<target>/ in the build
# tree, holding a link to every header of the folder under the folder's path
# without its first part ("src/platform/x.h" as "platform/x.h",
# "tests/support/x.h" as "support/x.h"). Links, not folders: a "../" after a
# part of the path leads back into the root, never into the source tree.
function(mahjong_include_root target scope folder)
  mahjong_headers_under(headers ${folder} ${ARGN})
  set(root ${CMAKE_BINARY_DIR}/include/${target})
  file(REMOVE_RECURSE ${root})
  set(names)
  foreach(header IN LISTS headers)
    string(FIND ${header} "/" slash)
    math(EXPR slash "${slash} + 1")
    string(SUBSTRING ${header} ${slash} -1 name)
    get_filename_component(parent ${root}/${name} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${header} ${root}/${name} SYMBOLIC)
    list(APPEND names ${name})
  endforeach()
  target_include_directories(${target} ${scope} ${root})
  mahjong_header_checks(${target} ROOT ${root} HEADERS ${names} LINK ${target})
endfunction()

# mahjong_header_checks(<name> HEADERS <header>... LINK <library>... [ROOT <root>])
# Preprocesses each header on its own, as the libraries given see it, so
# that the compiler's report of what it includes reaches the check even when
# no source file includes it. Headers are named in their root, or by their
# path in the source tree when there is none. Only the preprocessor runs
# (-E), and it writes the macros alone (-dM): the output is never used.
function(mahjong_header_checks name)
  cmake_parse_arguments(C "" "ROOT" "HEADERS;LINK" ${ARGN})
  set(stubs)
  foreach(header IN LISTS C_HEADERS)
    if(C_ROOT)
      file(READ_SYMLINK ${C_ROOT}/${header} target)
      file(RELATIVE_PATH source ${CMAKE_SOURCE_DIR} ${target})
      set(included ${header})
    else()
      set(source ${header})
      set(included ${CMAKE_SOURCE_DIR}/${header})
    endif()
    set(stub ${CMAKE_BINARY_DIR}/header-checks/${source}.cpp)
    file(CONFIGURE OUTPUT ${stub} CONTENT "#include \"${included}\"\n")
    list(APPEND stubs ${stub})
  endforeach()
  if(NOT stubs)
    return()
  endif()
  add_library(${name}_header_checks OBJECT ${stubs})
  target_compile_options(${name}_header_checks PRIVATE -E -dM)
  target_link_libraries(${name}_header_checks PRIVATE ${C_LINK})
endfunction()

# Every target of the tree below a directory.
function(mahjong_targets_below dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(children DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(child IN LISTS children)
    mahjong_targets_below(${child} found)
    list(APPEND targets ${found})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# The check itself: once every file of the default build is compiled, reads
# what the compiler reported for each (Ninja keeps it) and fails the build on
# an include the rules do not allow. Call it last, when every target exists.
function(mahjong_layer_check)
  if(NOT CMAKE_GENERATOR MATCHES "Ninja")
    message(FATAL_ERROR "The layer check reads Ninja's dependency log: configure with -G Ninja")
  endif()
  mahjong_targets_below(${CMAKE_SOURCE_DIR} targets)
  set(compiled)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    get_target_property(excluded ${target} EXCLUDE_FROM_ALL)
    if(excluded)
      continue()
    elseif(type STREQUAL "OBJECT_LIBRARY")
      list(APPEND compiled $<TARGET_OBJECTS:${target}>)
    elseif(type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|EXECUTABLE)$")
      list(APPEND compiled ${target})
    endif()
  endforeach()
  set(stamp ${CMAKE_BINARY_DIR}/layers.checked)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${MAHJONG_LAYER_CHECK_PROGRAM} --rules ${MAHJONG_LAYER_RULES} --source ${CMAKE_SOURCE_DIR}
      --build ${CMAKE_BINARY_DIR} --ninja ${CMAKE_MAKE_PROGRAM} --stamp ${stamp}
    DEPENDS ${compiled} ${MAHJONG_LAYER_CHECK_PROGRAM} ${MAHJONG_LAYER_RULES}
    COMMENT "Checking what every file included against the layer rules"
    VERBATIM)
  add_custom_target(mahjong_layers_checked ALL DEPENDS ${stamp})
endfunction()
