/*
 * Turns a saved report into the inputs of a mail program, as an argument list or as one link.
 * Nothing is launched here; the caller does that.
 */
#include "scanner/bericht_mail.h"

#include "basis/prozentkodierung.h"
#include "scanner/bericht_angaben.h"

namespace scanner {

std::string mailBetreff() {
    return "Tessaluma-Fehlerbericht " + versionsText();
}

std::vector<std::string> xdgEmailArgumente(const std::string& adresse, const std::string& betreff,
                                           const std::string& text, const std::filesystem::path& ordner,
                                           bool mitAusschnitt) {
    std::vector<std::string> argumente{"--subject", betreff, "--body", text};
    if (mitAusschnitt) argumente.insert(argumente.end(), {"--attach", (ordner / "ausschnitt.png").string()});
    // The address is the one argument without an option in front, so it closes the list.
    argumente.insert(argumente.end(), {"--attach", (ordner / "bericht.txt").string(), adresse});
    return argumente;
}

std::string mailtoLink(const std::string& adresse, const std::string& betreff, const std::string& text) {
    // Each part is encoded before joining, so an "&" in the text becomes "%26" and cannot start
    // another field.
    return "mailto:" + basis::prozentKodiert(adresse, "@") + "?subject=" + basis::prozentKodiert(betreff) +
           "&body=" + basis::prozentKodiert(text);
}

}  // namespace scanner
