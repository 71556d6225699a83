/*
 * Fills a database with invented norms whose content is the same in every run, because each value
 * derives from the law's index, the paragraph number or the running count; only the folder's name
 * is random. The importer opens the new file, and the constructor then writes through its
 * connection with two prepared statements inside one transaction. The wording comes from a small
 * generator seeded with the running count. The accessor at the end keeps a single instance, so its
 * first caller pays for the writing.
 */
#include "bench/gesetzeserzeugung.h"

#include "basis/uuid.h"
#include "library/gesetz_importer.h"
#include "library/kuerzel.h"

#include <array>
#include <cstdint>

namespace benchhilfe {

namespace {

// Outlines go to laws of even index, so only the sources "" and "lby" ever have one.
constexpr std::array<const char*, 4> quellen{"", "eu", "lby", "lnw"};

// Wording made of legal vocabulary; one norm in 25 mentions the searched word.
std::string wortlaut(std::uint32_t zufall, bool mitSuchwort) {
    static constexpr std::array<const char*, 24> woerter{
        "Der",   "Schuldner", "ist",      "verpflichtet", "die",    "Leistung", "nach",   "Maßgabe",
        "des",   "Vertrages", "zu",       "bewirken",     "soweit", "nicht",    "Abs.",   "2",
        "etwas", "anderes",   "bestimmt", "Gläubiger",    "Frist",  "Schaden",  "Ersatz", "Behörde"};
    std::string text = "(1) ";
    // Between 60 and 139 words; a seed of 85 gives 65.
    const int laenge = 60 + static_cast<int>(zufall % 80);
    for (int i = 0; i < laenge; ++i) {
        // Unsigned overflow wraps by definition, which makes this a generator modulo 2^32. The
        // word is picked from the upper 16 bits, as the lowest bits of such a generator repeat
        // after a few steps.
        zufall = zufall * 1664525u + 1013904223u;
        text += woerter[(zufall >> 16) % woerter.size()];
        // Every 17th word closes a sentence and opens a new paragraph, in a text of 60 words after
        // the words at i = 16, 33 and 50. Each of them is numbered (2).
        text += (i % 17 == 16) ? ".\n(2) " : " ";
    }
    if (mitSuchwort) text += "Die Kündigung bedarf der Schriftform.";
    return text;
}

}  // namespace

ErzeugteBibliothek::ErzeugteBibliothek()
    : ordner_(std::filesystem::temp_directory_path() / ("tessaluma-bench-" + basis::neueUuid())) {
    std::filesystem::create_directories(ordner_);
    library::GesetzImporter importer(pfad());
    auto& db = importer.db();
    // Spares the waiting for the disk, which a throwaway file can do without. SQLite refuses this
    // change inside a transaction, so it comes before the next line.
    db.exec("PRAGMA synchronous = OFF");
    SQLite::Transaction transaktion(db);
    SQLite::Statement norm(db,
                           "INSERT INTO normen (gesetz, gesetz_lang, paragraph, titel, inhalt, gesetz_norm, quelle)"
                           " VALUES (?, ?, ?, ?, ?, ?, ?)");
    SQLite::Statement gliederung(db,
                                 "INSERT INTO gliederung (gesetz, quelle, reihenfolge, art, bezeichnung, paragraph)"
                                 " VALUES (?, ?, ?, 'norm', ?, ?)");
    int geschrieben = 0;
    for (int g = 0; g < anzahlGesetze; ++g) {
        const std::string gesetz = g == 0 ? std::string("BGB") : std::string(1, 'G').append(std::to_string(g));
        const std::string quelle = quellen[static_cast<std::size_t>(g) % quellen.size()];
        // The 97,500 norms left after the large law are spread over 2,999 laws: 32 each, with a
        // remainder of 1,532, so laws 1 to 1,532 get 33 and the sum is exactly `anzahlNormen`.
        const int normen = g == 0 ? normenDesGrossenGesetzes
                                  : (anzahlNormen - normenDesGrossenGesetzes) / (anzahlGesetze - 1) +
                                        (g <= (anzahlNormen - normenDesGrossenGesetzes) % (anzahlGesetze - 1) ? 1 : 0);
        for (int p = 1; p <= normen; ++p, ++geschrieben) {
            const std::string paragraph = std::to_string(p);
            norm.bind(1, gesetz);
            norm.bind(2, "Gesetz über die Ordnung Nummer " + std::to_string(g));
            norm.bind(3, paragraph);
            // Only the large law reaches § 40, so all 62 titles "Kündigung" are in "BGB".
            norm.bind(4, p % 40 == 0 ? "Kündigung" : "Titel " + paragraph);
            norm.bind(5, wortlaut(static_cast<std::uint32_t>(geschrieben), geschrieben % 25 == 0));
            norm.bind(6, library::kuerzelNormalisieren(gesetz));
            norm.bind(7, quelle);
            norm.exec();
            // A finished statement takes new bindings only after a reset.
            norm.reset();
            // Half of the laws carry an outline.
            if (g % 2 == 0) {
                gliederung.bind(1, gesetz);
                gliederung.bind(2, quelle);
                gliederung.bind(3, static_cast<std::int64_t>(p));
                gliederung.bind(4, "§ " + paragraph);
                gliederung.bind(5, paragraph);
                gliederung.exec();
                gliederung.reset();
            }
        }
    }
    // Without the commit the transaction's destructor would roll everything back.
    transaktion.commit();
}

ErzeugteBibliothek::~ErzeugteBibliothek() {
    std::error_code ignoriert;
    std::filesystem::remove_all(ordner_, ignoriert);
}

std::string ErzeugteBibliothek::pfad() const {
    return (ordner_ / "normen.sqlite3").string();
}

const ErzeugteBibliothek& erzeugteBibliothek() {
    // Built on the first call, even when several threads make it at once, and removed when the
    // program exits.
    static const ErzeugteBibliothek bibliothek;
    return bibliothek;
}

}  // namespace benchhilfe
