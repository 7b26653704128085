# The rules that keep the tree's dependencies one way, checked at
# configuration. Nothing here needs a compiler, so a throw-away project can
# include this file alone (tests/cmake).

# Fails the configuration when TARGET depends, directly or through what it
# links, on any of the named targets: keeps the layers' dependencies one way.
function(tarquel_forbid_dependencies target)
  set(forbidden ${ARGN})
  set(pending ${target})
  set(seen "")
  while(pending)
    list(POP_FRONT pending current)
    if(current IN_LIST seen OR NOT TARGET ${current})
      continue()
    endif()
    list(APPEND seen ${current})
    get_target_property(aliased ${current} ALIASED_TARGET)
    if(aliased)
      list(APPEND pending ${aliased})
    endif()
    foreach(property LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
      get_target_property(deps ${current} ${property})
      if(NOT deps)
        continue()
      endif()
      foreach(dep IN LISTS deps)
        if(dep IN_LIST forbidden AND current STREQUAL target)
          message(FATAL_ERROR "${target} must not depend on ${dep}")
        elseif(dep IN_LIST forbidden)
          message(FATAL_ERROR "${target} must not depend on ${dep} (reached through ${current})")
        endif()
        list(APPEND pending ${dep})
      endforeach()
    endforeach()
  endwhile()
endfunction()

# Fails the configuration when a source file of FOLDER includes a header of
# the libraries (anything under src/).
function(tarquel_forbid_library_includes folder)
  file(GLOB_RECURSE sources ${folder}/*.h ${folder}/*.cpp)
  foreach(source IN LISTS sources)
    file(STRINGS ${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]+\"src/")
    if(includes)
      message(FATAL_ERROR "${source} includes a library header: ${includes}")
    endif()
  endforeach()
endfunction()

# --- Subsystems --------------------------------------------------------------
#
# A subsystem (src/<subsystem>/, one target) may link the foundation, the
# records targets and the api/ targets of the other subsystems; never another
# subsystem's own target, and its sources include no header of another
# subsystem outside that subsystem's api/ folder. The frame wires the api/
# interfaces to their implementations.

# Registers a subsystem target; tarquel_check_boundaries applies the rules.
function(register_subsystem target)
  set_property(GLOBAL APPEND PROPERTY TARQUEL_SUBSYSTEMS ${target})
endfunction()

# The header-only target <target>_api of the subsystem TARGET: the small
# interfaces it offers the other subsystems, in the api/ folder next to the
# calling CMakeLists.txt. Extra arguments are its headers.
function(declare_subsystem_api target)
  add_library(${target}_api INTERFACE ${ARGN})
  target_include_directories(${target}_api INTERFACE ${CMAKE_SOURCE_DIR})
  target_link_libraries(${target}_api INTERFACE platform_core Qt6::Core)
  set_property(GLOBAL APPEND PROPERTY TARQUEL_SUBSYSTEM_APIS ${target}_api)
endfunction()

# Every target defined in DIR and below.
function(tarquel_targets_under dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirectories DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdirectory IN LISTS subdirectories)
    tarquel_targets_under(${subdirectory} more)
    list(APPEND targets ${more})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# The folder of TARGET relative to the source tree ("src/payables").
function(tarquel_target_folder target out)
  get_target_property(dir ${target} SOURCE_DIR)
  file(RELATIVE_PATH relative ${CMAKE_SOURCE_DIR} ${dir})
  set(${out} ${relative} PARENT_SCOPE)
endfunction()

# Fails the configuration when a source of TARGET includes a header of one of
# the FOLDERS outside its api/ folder. Sources named in ALLOWED (paths from the
# source tree) are let through while they still do so.
function(tarquel_forbid_folder_includes target)
  cmake_parse_arguments(ARG "" "" "FOLDERS;ALLOWED" ${ARGN})
  get_target_property(dir ${target} SOURCE_DIR)
  get_target_property(sources ${target} SOURCES)
  if(NOT sources)
    return()
  endif()
  foreach(source IN LISTS sources)
    if(source MATCHES "\\$<" OR NOT source MATCHES "\\.(h|hpp|cpp)$")
      continue()
    endif()
    if(NOT IS_ABSOLUTE ${source})
      set(source ${dir}/${source})
    endif()
    if(NOT EXISTS ${source})
      continue()
    endif()
    file(RELATIVE_PATH relative ${CMAKE_SOURCE_DIR} ${source})
    set(offending "")
    foreach(folder IN LISTS ARG_FOLDERS)
      file(STRINGS ${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]+\"${folder}/")
      foreach(include IN LISTS includes)
        if(NOT include MATCHES "\"${folder}/api/")
          list(APPEND offending "${include}")
        endif()
      endforeach()
    endforeach()
    if(offending AND relative IN_LIST ARG_ALLOWED)
      set_property(GLOBAL APPEND PROPERTY TARQUEL_ALLOWED_INCLUDES_USED ${relative})
    elseif(offending)
      message(FATAL_ERROR "${relative} (${target}) includes another subsystem's header outside its api/ folder: "
                          "${offending}")
    endif()
  endforeach()
endfunction()

# Applies the rules once every target exists:
# - a registered subsystem links no other subsystem and includes none of its
#   headers outside api/ (but for the sources in ALLOWED_INCLUDES, each of
#   which must still need it);
# - an api/ target links no subsystem;
# - a records target (every target named tarquel_records_* defined in this
#   folder or below) links no subsystem and none of the WIDGETS targets.
function(tarquel_check_boundaries)
  cmake_parse_arguments(ARG "" "" "WIDGETS;ALLOWED_INCLUDES" ${ARGN})
  get_property(subsystems GLOBAL PROPERTY TARQUEL_SUBSYSTEMS)
  get_property(apis GLOBAL PROPERTY TARQUEL_SUBSYSTEM_APIS)

  foreach(subsystem IN LISTS subsystems)
    set(siblings ${subsystems})
    list(REMOVE_ITEM siblings ${subsystem})
    tarquel_forbid_dependencies(${subsystem} ${siblings})
    set(folders "")
    foreach(sibling IN LISTS siblings)
      tarquel_target_folder(${sibling} folder)
      list(APPEND folders ${folder})
    endforeach()
    tarquel_forbid_folder_includes(${subsystem} FOLDERS ${folders} ALLOWED ${ARG_ALLOWED_INCLUDES})
  endforeach()
  get_property(used GLOBAL PROPERTY TARQUEL_ALLOWED_INCLUDES_USED)
  foreach(allowed IN LISTS ARG_ALLOWED_INCLUDES)
    if(NOT allowed IN_LIST used)
      message(FATAL_ERROR "${allowed} no longer includes another subsystem's header: "
                          "take it off the allowed sibling includes")
    endif()
  endforeach()

  foreach(api IN LISTS apis)
    tarquel_forbid_dependencies(${api} ${subsystems})
  endforeach()

  tarquel_targets_under(${CMAKE_CURRENT_SOURCE_DIR} targets)
  foreach(target IN LISTS targets)
    if(target MATCHES "^tarquel_records_")
      tarquel_forbid_dependencies(${target} ${subsystems} ${ARG_WIDGETS})
    endif()
  endforeach()
endfunction()
