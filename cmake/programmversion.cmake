# Writes the header that names the program's version and build number. The version is the project's;
# the build number is VORGABE when a packager set one, else the number of commits of the git
# checkout at QUELLE, else nothing (the program shows "?"). Run at every build, it rewrites ZIEL only
# when its text changed, so a new commit rebuilds only the files that read it.
#   cmake -DQUELLE=<source folder> -DZIEL=<header> -DVERSION=<version> [-DVORGABE=<number>] -P programmversion.cmake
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
foreach(wert nummer VERSION)
  string(REPLACE "\\" "\\\\" ${wert} "${${wert}}")
  string(REPLACE "\"" "\\\"" ${wert} "${${wert}}")
endforeach()
set(inhalt "#pragma once\n#define TESSALUMA_PROGRAMMVERSION \"${VERSION}\"\n#define TESSALUMA_BUILDNUMMER \"${nummer}\"\n")
if(EXISTS "${ZIEL}")
  file(READ "${ZIEL}" bisher)
  if(bisher STREQUAL inhalt)
    return()
  endif()
endif()
file(WRITE "${ZIEL}" "${inhalt}")
