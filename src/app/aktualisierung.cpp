#include "app/aktualisierung.h"

#include "scanner/bericht_angaben.h"

namespace app {

std::string versionsText() { return "Tessaluma " + scanner::versionsText(); }

std::string aktualisierungsText() {
    return "Tessaluma lädt selbst nichts herunter; neue Versionen und Gesetzesstände stehen auf der Projektseite.";
}

std::string projektSeite() { return TESSALUMA_PROJEKTSEITE; }

std::string supportSeite() { return TESSALUMA_SUPPORTSEITE; }

}  // namespace app
