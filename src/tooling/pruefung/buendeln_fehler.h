#pragma once
// The merge's own errors, each with its German description.

#include <cstdint>
#include <stdexcept>
#include <string>

namespace tooling {

class BuendelnFehler : public std::runtime_error {
public:
    enum class Fall { verzeichnisNichtGefunden, keineQuelldateien, quelleFehlt, zahlenUngleich, zweiQuelldateien };

    static BuendelnFehler verzeichnisNichtGefunden(const std::string& verzeichnis);
    static BuendelnFehler keineQuelldateien(const std::string& verzeichnis);
    static BuendelnFehler quelleFehlt(const std::string& pfad, const std::string& fehler);
    // `erwartet` norms in the source, `tatsaechlich` rows by which the library grew.
    static BuendelnFehler zahlenUngleich(const std::string& kuerzel, std::int64_t erwartet, std::int64_t tatsaechlich);
    // Two file names that give the same source code ("normen-.sqlite3" and "normen-bund.sqlite3").
    static BuendelnFehler zweiQuelldateien(const std::string& erste, const std::string& zweite);

    Fall fall() const { return fall_; }

private:
    BuendelnFehler(Fall fall, const std::string& beschreibung) : std::runtime_error(beschreibung), fall_(fall) {}

    Fall fall_;
};

}  // namespace tooling
