#include "scanner/bericht_mail.h"

#include "basis/prozentkodierung.h"
#include "scanner/bericht_angaben.h"

namespace scanner {

std::string mailBetreff() {
    return "Tessaluma-Fehlerbericht " + versionsText();
}

std::vector<std::string> xdgEmailArgumente(const std::string& adresse, const std::string& betreff,
                                           const std::string& text, const std::filesystem::path& ordner) {
    return {"--subject", betreff,
            "--body",    text,
            "--attach",  (ordner / "ausschnitt.png").string(),
            "--attach",  (ordner / "bericht.txt").string(),
            adresse};
}

std::string mailtoLink(const std::string& adresse, const std::string& betreff, const std::string& text) {
    return "mailto:" + basis::prozentKodiert(adresse, "@") + "?subject=" + basis::prozentKodiert(betreff) +
           "&body=" + basis::prozentKodiert(text);
}

}  // namespace scanner
