# tessaluma_module(NAME DEPENDS <libs...> [PRIVATE <libs...>] [ORDNER <subfolders...>]) builds every
# .cpp of the calling folder, and of the ORDNER below it, into the static library tessaluma_NAME;
# headers are included as "folder/file.h" (or "folder/subfolder/file.h") from src/. DEPENDS are what
# the folder's headers need, so its users get them too; PRIVATE what only its sources use.
function(tessaluma_module name)
  cmake_parse_arguments(ARG "" "" "DEPENDS;PRIVATE;ORDNER" ${ARGN})
  set(muster "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  foreach(ordner ${ARG_ORDNER})
    list(APPEND muster "${CMAKE_CURRENT_SOURCE_DIR}/${ordner}/*.cpp")
  endforeach()
  file(GLOB sources CONFIGURE_DEPENDS ${muster})
  if(NOT sources)
    # A folder whose first file is still to come builds as an empty library.
    set(leer "${CMAKE_CURRENT_BINARY_DIR}/leer.cpp")
    file(WRITE "${leer}" "")
    set(sources "${leer}")
  endif()
  add_library(tessaluma_${name} STATIC ${sources})
  target_include_directories(tessaluma_${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
  target_link_libraries(tessaluma_${name} PUBLIC ${ARG_DEPENDS} PRIVATE ${ARG_PRIVATE})
endfunction()

# tessaluma_programmversion(TARGET) lets the sources of TARGET include "programmversion.h", which
# defines TESSALUMA_PROGRAMMVERSION and TESSALUMA_BUILDNUMMER.
function(tessaluma_programmversion ziel)
  add_dependencies(${ziel} tessaluma_programmversion)
  target_include_directories(${ziel} PRIVATE "${PROJECT_BINARY_DIR}/erzeugt")
endfunction()

# tessaluma_tests(NAME LIBS <libs...> [X11_LIBS <libs...>] [UMGEBUNG NAME=value]) builds the .cpp
# files of the calling test folder into the GoogleTest program test_NAME and registers its tests
# with CTest, labelled with the folder's path below tests/ ("basis", "panel/views"; `ctest -L
# panel` picks both a folder and those below it). Every program links the basis part of the shared
# test support (tests/testhilfe); folders from the library up name its library part,
# tessaluma_testhilfe, among their LIBS. UMGEBUNG sets one more variable for every test of the
# folder (OMP_THREAD_LIMIT=1 where Tesseract runs).
#
# Files named *_x11_test.cpp form a second program, test_NAME_x11, for what needs a real X server
# (hot keys, capture, overlays, focus, XTest input): its tests carry the one label FOLDER_x11
# ("panel_x11"; a list would be split into property pairs on its way through test discovery, and
# `ctest -L` takes a regular expression, so `-L panel` and `-L x11` find them all the same),
# use the xcb platform on the DISPLAY they are run with (scripts/test runs ctest under xvfb-run),
# and run one at a time, with no other test beside them (see below). Every other
# program draws offscreen.
#
# With TESSALUMA_TESTTEILE set to a number N, each offscreen program is registered as N CTest
# tests that run its cases in GoogleTest shards, instead of one test per case. The test command
# does so: a sanitizer process takes about half a second to start, which over a thousand cases was
# most of its test phase. Developers' trees keep one test per case, to pick and rerun them singly.
set(TESSALUMA_TESTTEILE 0 CACHE STRING "Run each offscreen test program in this many parts (0: one CTest test per case)")

function(tessaluma_tests name)
  cmake_parse_arguments(ARG "" "UMGEBUNG" "LIBS;X11_LIBS" ${ARGN})
  # A second ENVIRONMENT entry would be split apart on its way through test discovery; an
  # environment modification is a property of its own.
  set(umgebung "")
  if(ARG_UMGEBUNG)
    string(REPLACE "=" "=set:" aenderung "${ARG_UMGEBUNG}")
    set(umgebung ENVIRONMENT_MODIFICATION "${aenderung}")
  endif()
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  set(x11_sources ${sources})
  list(FILTER sources EXCLUDE REGEX "_x11_test\\.cpp$")
  list(FILTER x11_sources INCLUDE REGEX "_x11_test\\.cpp$")
  file(RELATIVE_PATH ordner "${PROJECT_SOURCE_DIR}/tests" "${CMAKE_CURRENT_SOURCE_DIR}")
  if(sources)
    _tessaluma_testprogramm(test_${name} "${sources}" "${ARG_LIBS}")
    if(TESSALUMA_TESTTEILE GREATER 0)
      foreach(teil RANGE 1 ${TESSALUMA_TESTTEILE})
        math(EXPR index "${teil} - 1")
        set(test "test_${name} (${teil}/${TESSALUMA_TESTTEILE})")
        add_test(NAME "${test}" COMMAND test_${name})
        set_tests_properties("${test}" PROPERTIES LABELS "${ordner}" ${umgebung}
          ENVIRONMENT "QT_QPA_PLATFORM=offscreen;GTEST_TOTAL_SHARDS=${TESSALUMA_TESTTEILE};GTEST_SHARD_INDEX=${index}")
      endforeach()
    else()
      gtest_discover_tests(test_${name} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
        PROPERTIES LABELS "${ordner}" ENVIRONMENT "QT_QPA_PLATFORM=offscreen" ${umgebung})
    endif()
  endif()
  if(x11_sources)
    _tessaluma_testprogramm(test_${name}_x11 "${x11_sources}" "${ARG_LIBS};${ARG_X11_LIBS}")
    # Listing the tests needs no display; running them does. They run alone: key grabs, focus and
    # injected input are shared by everything on the X server, and waits for the server slip when
    # the sanitizer tests load every core beside them.
    gtest_discover_tests(test_${name}_x11 DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
      PROPERTIES LABELS "${ordner}_x11" ENVIRONMENT "QT_QPA_PLATFORM=xcb" RUN_SERIAL TRUE ${umgebung})
  endif()
endfunction()

function(_tessaluma_testprogramm ziel sources libs)
  add_executable(${ziel} ${sources})
  target_link_libraries(${ziel} PRIVATE ${libs} tessaluma_testhilfe_basis GTest::gtest GTest::gtest_main GTest::gmock)
  target_compile_definitions(${ziel} PRIVATE
    TESSALUMA_TESTDATEN="${TESSALUMA_TESTDATEN}"
    TESSALUMA_FIXTURES="${TESSALUMA_FIXTURES}")
endfunction()
