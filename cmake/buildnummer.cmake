# Writes the header that names the build number: VORGABE when a packager set one, else the number of
# commits of the git checkout at QUELLE, else nothing (the program shows "?"). Run at every build,
# it rewrites ZIEL only when the number changed, so a new commit rebuilds the one file that reads it.
#   cmake -DQUELLE=<source folder> -DZIEL=<header> [-DVORGABE=<number>] -P buildnummer.cmake
set(nummer "${VORGABE}")
if(nummer STREQUAL "")
  find_package(Git QUIET)
  if(GIT_FOUND)
    execute_process(COMMAND "${GIT_EXECUTABLE}" -C "${QUELLE}" rev-list --count HEAD
                    RESULT_VARIABLE ergebnis OUTPUT_VARIABLE ausgabe ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(ergebnis EQUAL 0 AND ausgabe MATCHES "^[0-9]+$")
      set(nummer "${ausgabe}")
    endif()
  endif()
endif()
string(REPLACE "\\" "\\\\" nummer "${nummer}")
string(REPLACE "\"" "\\\"" nummer "${nummer}")
set(inhalt "#pragma once\n#define TESSALUMA_BUILDNUMMER \"${nummer}\"\n")
if(EXISTS "${ZIEL}")
  file(READ "${ZIEL}" bisher)
  if(bisher STREQUAL inhalt)
    return()
  endif()
endif()
file(WRITE "${ZIEL}" "${inhalt}")
