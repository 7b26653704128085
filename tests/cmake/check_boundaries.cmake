# Configures one throw-away project per case: two fake subsystems (tarquel_a in
# src/a, tarquel_b in src/b with its api/ target), a fake records target and
# fake widget targets, linked or included as the case says, and checks that
# the configure step fails with the expected message or succeeds.
#   cmake -DTREE=<source tree> -DWORK=<scratch folder> -P check_boundaries.cmake
cmake_minimum_required(VERSION 3.25)

# Each case: name | lines added before the check | include written into src/a/a.h
#             | sources allowed to include a sibling | expected error (empty: it configures)
set(cases
  "sibling linked|target_link_libraries(tarquel_a INTERFACE tarquel_b)|||tarquel_a must not depend on tarquel_b"
  "sibling reached through a helper|add_library(tarquel_a_util INTERFACE)\ntarget_link_libraries(tarquel_a_util INTERFACE tarquel_b)\ntarget_link_libraries(tarquel_a INTERFACE tarquel_a_util)|||tarquel_a must not depend on tarquel_b \\(reached through tarquel_a_util\\)"
  "sibling's api linked|target_link_libraries(tarquel_a INTERFACE tarquel_b_api)|||"
  "api linking its own subsystem|target_link_libraries(tarquel_a INTERFACE tarquel_b_api)\ntarget_link_libraries(tarquel_b_api INTERFACE tarquel_b)|||tarquel_a must not depend on tarquel_b \\(reached through tarquel_b_api\\)"
  "api linking a subsystem nobody links yet|target_link_libraries(tarquel_b_api INTERFACE tarquel_a)|||tarquel_b_api must not depend on tarquel_a"
  "records linked by a subsystem|target_link_libraries(tarquel_a INTERFACE tarquel_records_x)|||"
  "records linking a subsystem|target_link_libraries(tarquel_records_x INTERFACE tarquel_a)|||tarquel_records_x must not depend on tarquel_a"
  "records linking the widget layer|target_link_libraries(tarquel_records_x INTERFACE platform_ui)|||tarquel_records_x must not depend on platform_ui"
  "records reaching Qt Widgets|add_library(tarquel_records_y INTERFACE)\ntarget_link_libraries(tarquel_records_y INTERFACE tarquel_records_x)\ntarget_link_libraries(tarquel_records_x INTERFACE Qt6::Widgets)|||tarquel_records_y must not depend on Qt6::Widgets \\(reached through tarquel_records_x\\)"
  "sibling's header included||#include \"src/b/b.h\"||src/a/a.h \\(tarquel_a\\) includes another subsystem's header outside its api/ folder: #include \"src/b/b.h\""
  "sibling's api header included||#include \"src/b/api/b.h\"||"
  "own header included||#include \"src/a/a.h\"||"
  "allowed sibling include still in use||#include \"src/b/b.h\"|src/a/a.h|"
  "allowed sibling include no longer needed||#include \"src/b/api/b.h\"|src/a/a.h|src/a/a.h no longer includes another subsystem's header"
)

set(failures 0)
set(number 0)
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" fields "${case}")
  list(LENGTH fields count)
  if(NOT count EQUAL 5)
    message(FATAL_ERROR "case '${case}' has ${count} fields, not 5")
  endif()
  list(GET fields 0 name)
  list(GET fields 1 links)
  list(GET fields 2 include)
  list(GET fields 3 allowed)
  list(GET fields 4 expected)

  math(EXPR number "${number} + 1")
  set(project ${WORK}/case${number})
  file(REMOVE_RECURSE ${project})
  file(WRITE ${project}/CMakeLists.txt
"cmake_minimum_required(VERSION 3.25)
project(fronteiras LANGUAGES NONE)
include(${TREE}/cmake/Boundaries.cmake)
add_library(platform_core INTERFACE)
add_library(platform_ui INTERFACE)
add_library(Qt6::Core INTERFACE IMPORTED)
add_library(Qt6::Widgets INTERFACE IMPORTED)
add_subdirectory(src)
")
  file(WRITE ${project}/src/CMakeLists.txt
"add_subdirectory(a)
add_subdirectory(b)
add_subdirectory(records)
${links}
tarquel_check_boundaries(WIDGETS platform_ui Qt6::Widgets ALLOWED_INCLUDES ${allowed})
")
  file(WRITE ${project}/src/a/CMakeLists.txt "add_library(tarquel_a INTERFACE a.h)\nregister_subsystem(tarquel_a)\n")
  file(WRITE ${project}/src/a/a.h "#pragma once\n${include}\n")
  file(WRITE ${project}/src/b/CMakeLists.txt
       "add_library(tarquel_b INTERFACE b.h)\nregister_subsystem(tarquel_b)\ndeclare_subsystem_api(tarquel_b api/b.h)\n")
  file(WRITE ${project}/src/b/b.h "#pragma once\n")
  file(WRITE ${project}/src/b/api/b.h "#pragma once\n")
  file(WRITE ${project}/src/records/CMakeLists.txt "add_library(tarquel_records_x INTERFACE)\n")

  execute_process(COMMAND ${CMAKE_COMMAND} -S ${project} -B ${project}/build
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  # CMake wraps long messages: compare on one line.
  string(REGEX REPLACE "[ \t\r\n]+" " " flat "${output}")
  if(expected STREQUAL "")
    if(NOT result EQUAL 0)
      message(SEND_ERROR "${name}: refused, expected to configure:\n${output}")
      math(EXPR failures "${failures} + 1")
    else()
      message(STATUS "${name}: configures as expected")
    endif()
  elseif(result EQUAL 0)
    message(SEND_ERROR "${name}: configured, expected a refusal matching '${expected}'")
    math(EXPR failures "${failures} + 1")
  elseif(NOT flat MATCHES "${expected}")
    message(SEND_ERROR "${name}: refused, but without '${expected}':\n${output}")
    math(EXPR failures "${failures} + 1")
  else()
    message(STATUS "${name}: refused as expected")
  endif()
endforeach()

if(failures GREATER 0)
  message(FATAL_ERROR "${failures} boundary case(s) failed")
endif()
