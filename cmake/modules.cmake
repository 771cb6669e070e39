# The game's modules and the order in which they may include one another.
#
# Each module is a library target whose include root shows only its own
# headers: src/<module>/ is seen as "<module>/..." through a link under the
# build tree, never through src/ itself. A module sees the headers of the
# modules it links and nothing else, so an include against the order finds
# no header. It then finds a stand-in that stops the build with the rule,
# since a bare "No such file" would not say why.
#
# The order, lowest first; a module may include the ones before it.
set(WT_MODULE_ORDER platform env dict anagram display game main)
set(WT_MODULE_ROOTS "${CMAKE_BINARY_DIR}/module-roots")

# A root holding "<module>/" as a link to the module's sources.
function(wt_module_root module)
  set(root "${WT_MODULE_ROOTS}/${module}")
  file(MAKE_DIRECTORY "${root}")
  file(CREATE_LINK "${CMAKE_SOURCE_DIR}/src/${module}" "${root}/${module}" SYMBOLIC)
endfunction()

# A root holding, for every header of every module above `module`, a
# stand-in that names the rule. Looked at last (-idirafter), so it answers
# only for a header the module's own roots do not show.
function(wt_forbidden_root module)
  set(root "${WT_MODULE_ROOTS}/forbidden-${module}")
  list(FIND WT_MODULE_ORDER ${module} position)
  list(LENGTH WT_MODULE_ORDER count)
  math(EXPR first "${position} + 1")
  string(JOIN " <- " order ${WT_MODULE_ORDER})
  if(first LESS count)
    math(EXPR last "${count} - 1")
    foreach(index RANGE ${first} ${last})
      list(GET WT_MODULE_ORDER ${index} higher)
      file(GLOB headers RELATIVE "${CMAKE_SOURCE_DIR}/src" CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/src/${higher}/*.h")
      foreach(header ${headers})
        if(module STREQUAL "display" AND header STREQUAL "game/state.h")
          continue()
        endif()
        set(text "#error \"module order: src/${module} may not include ${header}: ${higher} stands above ${module}, and a module includes only the modules below it (${order}; of game, display sees game/state.h alone). See CONTRIBUTING.md.\"\n")
        set(stand_in "${root}/${header}")
        if(EXISTS "${stand_in}")
          file(READ "${stand_in}" old)
        else()
          set(old "")
        endif()
        if(NOT old STREQUAL text)
          file(WRITE "${stand_in}" "${text}")
        endif()
      endforeach()
    endforeach()
  endif()
  file(MAKE_DIRECTORY "${root}")
  set(WT_FORBIDDEN_ROOT "${root}" PARENT_SCOPE)
endfunction()

# wt_module(TARGET MODULE SOURCES ... [LINKS target ...]): a static library
# of the module's sources, showing the module's root to its dependents and
# linking (publicly) the modules below it that it uses.
function(wt_module target module)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "SOURCES;LINKS")
  wt_module_root(${module})
  wt_forbidden_root(${module})
  add_library(${target} STATIC ${arg_SOURCES})
  target_include_directories(${target} PUBLIC "${WT_MODULE_ROOTS}/${module}")
  target_compile_options(${target} PRIVATE "-idirafter${WT_FORBIDDEN_ROOT}")
  target_link_libraries(${target} PUBLIC ${arg_LINKS})
endfunction()
