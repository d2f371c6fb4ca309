# kvx_layer(NAME [DEPS ...]): a static library from every .cpp file in the current folder.
# Sources are globbed so that adding a file needs no edit here; headers are listed too, so that
# moc sees a new Q_OBJECT header without a clean build.
function(kvx_layer name)
  file(GLOB _src CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  set(_cpp ${_src})
  list(FILTER _cpp INCLUDE REGEX "[.]cpp$")
  if(NOT _cpp)
    # A layer that has no code yet still links, so that its users need no special case.
    # Written only when its content changes: a fresh time stamp at every configure would rebuild it.
    list(APPEND _src ${CMAKE_CURRENT_BINARY_DIR}/empty_${name}.cpp)
    file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/empty_${name}.cpp CONTENT "")
  endif()
  add_library(kvx_${name} STATIC ${_src})
  # The core's layers call each other both ways (the step calls the command executor, whose handlers
  # call the interlocking): the linker goes round the cycle of static libraries a few times.
  set_property(TARGET kvx_${name} PROPERTY LINK_INTERFACE_MULTIPLICITY 4)
  target_include_directories(kvx_${name} PUBLIC ${PROJECT_SOURCE_DIR})
  if(ARGN)
    target_link_libraries(kvx_${name} PUBLIC ${ARGN})
  endif()
endfunction()

# kvx_test_suite(NAME [LIBS ...]): one GoogleTest program from every .cpp file in the current folder.
function(kvx_test_suite name)
  file(GLOB _src CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  if(NOT _src)
    return()
  endif()
  add_executable(test_${name} ${_src})
  target_link_libraries(test_${name} PRIVATE ${ARGN} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(test_${name} PRIVATE KVX_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  # The test environment goes through a launcher: gtest_discover_tests keeps only the first entry of a
  # multi-entry ENVIRONMENT property, which would drop the leak suppressions of the widget tests.
  set_target_properties(test_${name} PROPERTIES CROSSCOMPILING_EMULATOR
    "${CMAKE_COMMAND};-E;env;QT_QPA_PLATFORM=offscreen;LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp:print_suppressions=0;UBSAN_OPTIONS=print_stacktrace=1")
  gtest_discover_tests(test_${name} DISCOVERY_MODE PRE_TEST)
endfunction()
