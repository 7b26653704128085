# Shared precompiled header for the Qt-heavy targets: the Qt headers dominate compile time.
# The header is built once for libraries (-fPIC) and once for programs (-fPIE); every
# other target reuses one of the two instead of building its own 150 MB copy.
set(TARQUEL_PCH_HEADERS <QString> <QStringList> <QVariant> <QDateTime> <vector> <string> <memory> <functional>)

file(WRITE ${CMAKE_BINARY_DIR}/pch/pch_lib.cpp "void tarquel_pch_anchor() {}\n")
file(WRITE ${CMAKE_BINARY_DIR}/pch/pch_exe.cpp "int main() { return 0; }\n")
add_library(tarquel_pch_lib STATIC ${CMAKE_BINARY_DIR}/pch/pch_lib.cpp)
target_link_libraries(tarquel_pch_lib PRIVATE Qt6::Core)
target_precompile_headers(tarquel_pch_lib PRIVATE ${TARQUEL_PCH_HEADERS})
add_executable(tarquel_pch_exe ${CMAKE_BINARY_DIR}/pch/pch_exe.cpp)
target_link_libraries(tarquel_pch_exe PRIVATE Qt6::Core)
target_precompile_headers(tarquel_pch_exe PRIVATE ${TARQUEL_PCH_HEADERS})

function(tarquel_use_pch target)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "EXECUTABLE")
    target_precompile_headers(${target} REUSE_FROM tarquel_pch_exe)
  else()
    target_precompile_headers(${target} REUSE_FROM tarquel_pch_lib)
  endif()
endfunction()

# One GoogleTest program per area; each one gets its own fresh database at start.
function(tarquel_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE korva_test_main ${ARG_LIBS})
  target_compile_definitions(${name} PRIVATE KORVA_FIXTURES_DIR="${KORVA_FIXTURES_DIR}")
  tarquel_use_pch(${name})
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 600)
endfunction()

include(${CMAKE_CURRENT_LIST_DIR}/Boundaries.cmake)
