/*
 * Words the message for a refused attachment and keeps the case, the law and the offending detail
 * in the exception.
 */
#include "tooling/portal/datei_anlagen_fehler.h"

#include <utility>

namespace tooling {
namespace {

std::string beschreibung(DateiAnlagenFehler::Fall fall, const std::string& gesetz, const std::string& angabe,
                         const std::string& domain) {
    switch (fall) {
        case DateiAnlagenFehler::Fall::fremdeHerkunft:
            return gesetz + ": Datei-Anlagen aus " + angabe + " statt von " + domain;
        case DateiAnlagenFehler::Fall::ungueltigeDatei:
            // Leaves the switch for the final return, which therefore covers every remaining path;
            // `domain` plays no part there.
            break;
    }
    return gesetz + ": Datei-Anlage " + angabe + " ist ausserhalb des Archivs oder kein PDF/Bild";
}

}  // namespace

// The base class is initialized first, so the message is composed before the strings are moved
// into the members.
DateiAnlagenFehler::DateiAnlagenFehler(Fall fall, std::string gesetz, std::string angabe, const std::string& domain)
    : std::runtime_error(beschreibung(fall, gesetz, angabe, domain)),
      fall_(fall),
      gesetz_(std::move(gesetz)),
      angabe_(std::move(angabe)) {}

}  // namespace tooling
