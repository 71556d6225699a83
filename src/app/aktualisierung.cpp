#include "app/aktualisierung.h"

#include "scanner/bericht_angaben.h"

namespace app {

// The one version text of the build, which the wrong-result report names too.
std::string versionsText() { return "Tessaluma " + scanner::versionsText(); }

std::string programmversion() { return scanner::programmversion(); }

std::string buildnummer() { return scanner::buildnummer(); }

std::string versionsText(const std::string& version, const std::string& build) {
    // As in the wrong-result report: a build without a number says so rather than inventing one.
    return "Tessaluma " + version + " (" + (build.empty() ? "?" : build) + ")";
}

std::string aktualisierungsText() {
    return "Tessaluma lädt selbst nichts herunter; neue Versionen und Gesetzesstände stehen auf der Projektseite.";
}

std::string projektSeite() { return TESSALUMA_PROJEKTSEITE; }

std::string supportSeite() { return TESSALUMA_SUPPORTSEITE; }

}  // namespace app
