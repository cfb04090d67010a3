include(GoogleTest)

# tunewisp_add_test(NAME [GUI|WIDGETS] SOURCES ... LIBS ... [LABEL unit|integration] [PROPERTIES ...])
# Builds a GoogleTest program on the shared test entry point and registers each of its
# tests with CTest. Unit tests also run under the sanitizer preset, which builds only them
# (the unit_tests target). GUI programs run in a QGuiApplication on the offscreen platform, WIDGETS
# programs in a QApplication there.
function(tunewisp_add_test name)
  cmake_parse_arguments(ARG "GUI;WIDGETS" "LABEL" "SOURCES;LIBS;PROPERTIES" ${ARGN})
  if(NOT ARG_LABEL)
    set(ARG_LABEL unit)
  endif()
  set(main tunewisp_test_main)
  if(ARG_GUI)
    set(main tunewisp_gui_test_main)
  elseif(ARG_WIDGETS)
    set(main tunewisp_widgets_test_main)
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${main} ${ARG_LIBS})
  if(ARG_LABEL STREQUAL "unit")
    add_dependencies(unit_tests ${name})
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 30
    PROPERTIES LABELS ${ARG_LABEL} TIMEOUT 120 ${ARG_PROPERTIES})
endfunction()

# tunewisp_add_cli_test(NAME SOURCES ... [LIBS ...] [LABEL unit|integration])
# A test that runs the built tunewisp-cli (path in TUNEWISP_CLI) through tests/cli/CliRunner.h.
function(tunewisp_add_cli_test name)
  cmake_parse_arguments(ARG "" "LABEL" "SOURCES;LIBS" ${ARGN})
  if(NOT ARG_LABEL)
    set(ARG_LABEL unit)
  endif()
  tunewisp_add_test(${name} SOURCES ${ARG_SOURCES} LIBS Qt6::Core ${ARG_LIBS} LABEL ${ARG_LABEL})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/cli)
  target_compile_definitions(${name} PRIVATE TUNEWISP_CLI="$<TARGET_FILE:tunewisp-cli>")
  add_dependencies(${name} tunewisp-cli)
endfunction()
