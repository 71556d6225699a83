# tessaluma_module(NAME DEPENDS <libs...>) builds every .cpp of the calling folder into the
# static library tessaluma_NAME; headers are included as "folder/file.h" from src/.
function(tessaluma_module name)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  if(NOT sources)
    # A folder whose first file is still to come builds as an empty library.
    set(leer "${CMAKE_CURRENT_BINARY_DIR}/leer.cpp")
    file(WRITE "${leer}" "")
    set(sources "${leer}")
  endif()
  add_library(tessaluma_${name} STATIC ${sources})
  target_include_directories(tessaluma_${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
  target_link_libraries(tessaluma_${name} PUBLIC ${ARG_DEPENDS})
endfunction()

# tessaluma_tests(NAME LIBS <libs...>) builds every .cpp of the calling test folder into
# one GoogleTest program and registers its tests with CTest.
function(tessaluma_tests name)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  if(NOT sources)
    return()
  endif()
  add_executable(test_${name} ${sources})
  target_link_libraries(test_${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
  target_compile_definitions(test_${name} PRIVATE
    TESSALUMA_TESTDATEN="${TESSALUMA_TESTDATEN}"
    TESSALUMA_FIXTURES="${TESSALUMA_FIXTURES}")
  gtest_discover_tests(test_${name} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
