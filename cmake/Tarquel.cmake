# Shared precompiled header for the Qt-heavy targets: the Qt headers dominate compile time.
set(TARQUEL_PCH_HEADERS <QString> <QStringList> <QVariant> <QDateTime> <vector> <string> <memory> <functional>)

function(tarquel_use_pch target)
  target_precompile_headers(${target} PRIVATE ${TARQUEL_PCH_HEADERS})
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
