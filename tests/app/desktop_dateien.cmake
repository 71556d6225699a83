# What `cmake --install` gives the desktop, installed alone (component "desktop") into a folder of
# the test and checked as the desktop's own tools check it: the desktop entries with
# desktop-file-validate, the AppStream description with appstreamcli, and the session bus's service
# file by the program path it names - under a prefix, a relative prefix and a package's DESTDIR.
#
# cmake -DBAUORDNER=… -DPRUEFORDNER=… -DVERSION=… -P desktop_dateien.cmake

set(kennung de.tessaluma.Tessaluma)

function(installieren praefix)
  cmake_parse_arguments(ARG "" "DESTDIR;ORDNER" "" ${ARGN})
  set(umgebung "")
  if(ARG_DESTDIR)
    set(umgebung "DESTDIR=${ARG_DESTDIR}")
  endif()
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env ${umgebung} ${CMAKE_COMMAND} --install "${BAUORDNER}" --component desktop
            --prefix "${praefix}"
    WORKING_DIRECTORY "${ARG_ORDNER}" RESULT_VARIABLE ergebnis OUTPUT_VARIABLE ausgabe ERROR_VARIABLE ausgabe)
  if(NOT ergebnis EQUAL 0)
    message(FATAL_ERROR "cmake --install --prefix ${praefix} failed:\n${ausgabe}")
  endif()
endfunction()

# A checking tool's call, which must succeed.
function(pruefen)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE ergebnis OUTPUT_VARIABLE ausgabe ERROR_VARIABLE ausgabe)
  if(NOT ergebnis EQUAL 0)
    string(REPLACE ";" " " aufruf "${ARGN}")
    message(FATAL_ERROR "${aufruf} failed:\n${ausgabe}")
  endif()
endfunction()

# The line "schluessel=…" of an ini-style file.
function(zeile datei schluessel ergebnis)
  file(STRINGS "${datei}" zeilen REGEX "^${schluessel}=")
  list(LENGTH zeilen anzahl)
  if(NOT anzahl EQUAL 1)
    message(FATAL_ERROR "${datei}: ${anzahl} lines '${schluessel}=' instead of one")
  endif()
  string(REGEX REPLACE "^${schluessel}=" "" wert "${zeilen}")
  set(${ergebnis} "${wert}" PARENT_SCOPE)
endfunction()

function(erwarten ist soll was)
  if(NOT ist STREQUAL soll)
    message(FATAL_ERROR "${was}: '${ist}' instead of '${soll}'")
  endif()
endfunction()

find_program(desktop_file_validate desktop-file-validate REQUIRED)
find_program(appstreamcli appstreamcli REQUIRED)
file(REMOVE_RECURSE "${PRUEFORDNER}")
file(MAKE_DIRECTORY "${PRUEFORDNER}")

# Everything, under an absolute prefix.
set(p "${PRUEFORDNER}/praefix")
installieren("${p}" ORDNER "${PRUEFORDNER}")
foreach(eintrag "${p}/share/applications/${kennung}.desktop" "${p}/share/krunner/dbusplugins/tessaluma.desktop")
  pruefen(${desktop_file_validate} "${eintrag}")
  zeile("${eintrag}" Icon symbol)
  erwarten("${symbol}" "${kennung}" "Icon of ${eintrag}")
endforeach()
foreach(symbol ${kennung} tessaluma-symbolic tessaluma-lupe-symbolic)
  if(NOT EXISTS "${p}/share/icons/hicolor/scalable/apps/${symbol}.svg")
    message(FATAL_ERROR "icon ${symbol}.svg not installed")
  endif()
endforeach()
set(metainfo "${p}/share/metainfo/${kennung}.metainfo.xml")
pruefen(${appstreamcli} validate --no-net "${metainfo}")
file(READ "${metainfo}" beschreibung)
if(NOT beschreibung MATCHES "<release version=\"${VERSION}\" date=\"[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]\"")
  message(FATAL_ERROR "${metainfo} names no release ${VERSION} with its day")
endif()
zeile("${p}/share/gnome-shell/search-providers/${kennung}.search-provider.ini" DesktopId desktop_id)
erwarten("${desktop_id}" "${kennung}.desktop" "DesktopId of the search provider")

# The service file names the installed program, absolute, for each way of installing.
set(dienst "share/dbus-1/services/${kennung}.service")
zeile("${p}/${dienst}" Name name)
erwarten("${name}" "${kennung}" "Name of the service")
zeile("${p}/${dienst}" Exec exec)
erwarten("${exec}" "${p}/bin/tessaluma --desktopsuche" "Exec of the service")

installieren(relativ ORDNER "${PRUEFORDNER}")
zeile("${PRUEFORDNER}/relativ/${dienst}" Exec exec)
erwarten("${exec}" "${PRUEFORDNER}/relativ/bin/tessaluma --desktopsuche" "Exec under a relative prefix")

installieren(/usr DESTDIR "${PRUEFORDNER}/paket" ORDNER "${PRUEFORDNER}")
zeile("${PRUEFORDNER}/paket/usr/${dienst}" Exec exec)
erwarten("${exec}" "/usr/bin/tessaluma --desktopsuche" "Exec in a package")
