/*
 * Pairs each failure of the merge with a case value that callers can branch on and a German
 * sentence for what(). The constructor taking both is private, so a case gets its text only here.
 */
#include "tooling/pruefung/buendeln_fehler.h"

namespace tooling {

BuendelnFehler BuendelnFehler::verzeichnisNichtGefunden(const std::string& verzeichnis) {
    return {Fall::verzeichnisNichtGefunden, "Verzeichnis nicht gefunden: " + verzeichnis};
}

BuendelnFehler BuendelnFehler::keineQuelldateien(const std::string& verzeichnis) {
    return {Fall::keineQuelldateien, "Keine normen-*.sqlite3 Quelldateien in: " + verzeichnis};
}

BuendelnFehler BuendelnFehler::quelleFehlt(const std::string& pfad, const std::string& fehler) {
    return {Fall::quelleFehlt, "Quelldatei nicht lesbar: " + pfad + " — " + fehler};
}

BuendelnFehler BuendelnFehler::zahlenUngleich(const std::string& kuerzel, std::int64_t erwartet,
                                              std::int64_t tatsaechlich) {
    // With "bund", 120 expected and 118 counted the text reads "Zahlendiskrepanz bund: 120 Normen
    // in Quelle, 118 im Bündel"; swapped arguments would still compile, since both are plain
    // integers.
    return {Fall::zahlenUngleich, "Zahlendiskrepanz " + kuerzel + ": " + std::to_string(erwartet) +
                                      " Normen in Quelle, " + std::to_string(tatsaechlich) + " im Bündel"};
}

BuendelnFehler BuendelnFehler::zweiQuelldateien(const std::string& erste, const std::string& zweite) {
    return {Fall::zweiQuelldateien, "Zwei Quelldateien für dieselbe Quelle: " + erste + " und " + zweite};
}

}  // namespace tooling
