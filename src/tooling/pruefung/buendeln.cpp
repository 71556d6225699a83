#include "tooling/pruefung/buendeln.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <system_error>

#include "basis/sqlite.h"
#include "basis/uuid.h"
#include "library/bibliothek_stand.h"
#include "library/gesetz_importer.h"
#include "tooling/satznummern/satznummern_beleg.h"

namespace tooling {

namespace {

constexpr std::string_view vorsilbe = "normen-";
constexpr std::string_view endung = ".sqlite3";

struct Quelldatei {
    std::filesystem::path pfad;
    std::string name;
    std::string kuerzel;
};

std::string quellcode(const std::string& kuerzel) {
    return kuerzel == "bund" ? std::string() : kuerzel;
}

std::vector<Quelldatei> quelldateien(const std::filesystem::path& verzeichnis) {
    std::vector<std::string> namen;
    for (const auto& eintrag : std::filesystem::directory_iterator(verzeichnis)) {
        std::string name = eintrag.path().filename().string();
        if (name.size() >= vorsilbe.size() + endung.size() && name.starts_with(vorsilbe) && name.ends_with(endung)) {
            namen.push_back(std::move(name));
        }
    }
    std::sort(namen.begin(), namen.end());
    std::vector<Quelldatei> dateien;
    for (auto& name : namen) {
        std::string kuerzel = name.substr(vorsilbe.size(), name.size() - vorsilbe.size() - endung.size());
        dateien.push_back({verzeichnis / name, std::move(name), std::move(kuerzel)});
    }
    return dateien;
}

// Two files of one source code would be merged twice while the stored state counts each code
// once; such a folder is refused before anything is written.
void eineDateiJeQuelle(const std::vector<Quelldatei>& dateien) {
    std::map<std::string, const Quelldatei*> jeCode;
    for (const auto& datei : dateien) {
        auto [stelle, neu] = jeCode.emplace(quellcode(datei.kuerzel), &datei);
        if (!neu) throw BuendelnFehler::zweiQuelldateien(stelle->second->name, datei.name);
    }
}

std::int64_t normenZaehlen(SQLite::Database& db) {
    return db.execAndGet("SELECT COUNT(*) FROM normen").getInt64();
}

// The source's norm count, after its proofs were checked on a read-only connection of its own.
std::int64_t quelleLesen(const Quelldatei& datei) {
    const std::string pfad = datei.pfad.string();
    std::error_code fehler;
    if (!std::filesystem::exists(datei.pfad, fehler)) throw BuendelnFehler::quelleFehlt(pfad, "Datei nicht gefunden");
    try {
        auto db = basis::oeffne(datei.pfad, basis::Zugriff::lesen);
        db->exec("PRAGMA query_only=ON");
        const std::int64_t erwartet = normenZaehlen(*db);
        belegePruefen(*db);
        return erwartet;
    } catch (const std::exception& e) {
        throw BuendelnFehler::quelleFehlt(pfad, e.what());
    }
}

void anhaengen(SQLite::Database& db, const std::filesystem::path& pfad) {
    // The path goes in as a bound value: no character of a folder name can change the statement.
    SQLite::Statement anhang(db, "ATTACH DATABASE ? AS src");
    anhang.bind(1, basis::dateiUri(std::filesystem::absolute(pfad), "mode=ro"));
    anhang.exec();
}

void uebernehmen(SQLite::Database& db) {
    db.exec("BEGIN DEFERRED TRANSACTION");
    try {
        quelleUebernehmen(db);
        db.exec("COMMIT TRANSACTION");
    } catch (...) {
        try {
            db.exec("ROLLBACK TRANSACTION");
        } catch (const std::exception&) {
            // The transaction's own error is the one to report.
        }
        throw;
    }
}

bool tabelleInQuelle(SQLite::Database& db, const char* tabelle) {
    SQLite::Statement abfrage(
        db, std::string("SELECT count(*) FROM src.sqlite_master WHERE type='table' AND name='") + tabelle + "'");
    return abfrage.executeStep() && abfrage.getColumn(0).isInteger() && abfrage.getColumn(0).getInt64() == 1;
}

void nebendateienEntfernen(const std::filesystem::path& pfad) {
    for (const char* anhang : {"-journal", "-wal", "-shm"}) std::filesystem::remove(pfad.string() + anhang);
}

void dateiEntfernen(const std::filesystem::path& pfad) {
    std::error_code ignoriert;
    for (const char* anhang : {"", "-journal", "-wal", "-shm"})
        std::filesystem::remove(pfad.string() + anhang, ignoriert);
}

BuendelnBericht zusammenfuehren(const std::vector<Quelldatei>& dateien, const std::filesystem::path& ziel) {
    // Creates the file with the library's schema; stays open until the merge ends.
    library::GesetzImporter importer(ziel.string());
    auto db = basis::oeffne(ziel, basis::Zugriff::aendern);
    BuendelnBericht bericht;
    for (const auto& datei : dateien) {
        const std::int64_t erwartet = quelleLesen(datei);
        const std::int64_t vorher = normenZaehlen(*db);
        anhaengen(*db, datei.pfad);
        try {
            uebernehmen(*db);
        } catch (...) {
            try {
                db->exec("DETACH DATABASE src");
            } catch (const std::exception&) {
                // The copy's error is the one to report.
            }
            throw;
        }
        db->exec("DETACH DATABASE src");
        const std::int64_t angekommen = normenZaehlen(*db) - vorher;
        if (angekommen != erwartet) throw BuendelnFehler::zahlenUngleich(datei.kuerzel, erwartet, angekommen);
        bericht.quellen.push_back({datei.kuerzel, erwartet});
        bericht.gesamt += erwartet;
    }
    bericht.zeitstempel = std::chrono::system_clock::now();
    library::BibliothekStand stand;
    stand.gebaut = bericht.zeitstempel;
    stand.normen = bericht.gesamt;
    for (const auto& quelle : bericht.quellen) stand.quellen[quellcode(quelle.kuerzel)] = quelle.normen;
    stand.schreiben(*db);
    return bericht;
}

}  // namespace

std::string BuendelnBericht::beschreibung() const {
    std::string text =
        "Gebündelt: " + std::to_string(gesamt) + " Normen aus " + std::to_string(quellen.size()) + " Quellen";
    for (const auto& quelle : quellen) text += "\n  " + quelle.kuerzel + ": " + std::to_string(quelle.normen);
    return text;
}

void quelleUebernehmen(SQLite::Database& db) {
    if (tabelleInQuelle(db, "norm_anlage")) {
        db.exec(
            "INSERT INTO norm_anlage (quelle,gesetz,paragraph,kennung,titel,mime,quell_url,sha256,daten) "
            "SELECT quelle,gesetz,paragraph,kennung,titel,mime,quell_url,sha256,daten FROM src.norm_anlage");
    }
    db.exec(
        "INSERT INTO normen\n"
        "    (gesetz, gesetz_lang, paragraph, titel, inhalt, gesetz_norm, quelle)\n"
        "SELECT gesetz, gesetz_lang, paragraph, titel, inhalt, gesetz_norm, quelle\n"
        "FROM src.normen");
    db.exec(
        "INSERT INTO gliederung\n"
        "    (gesetz, quelle, reihenfolge, stufe, art, kennzahl,\n"
        "     bez, titel, bezeichnung, paragraph)\n"
        "SELECT gesetz, quelle, reihenfolge, stufe, art, kennzahl,\n"
        "       bez, titel, bezeichnung, paragraph\n"
        "FROM src.gliederung");
    db.exec("INSERT INTO gesetz_stand SELECT * FROM src.gesetz_stand");
    db.exec("INSERT INTO gesetz_alias SELECT * FROM src.gesetz_alias");
    db.exec("INSERT INTO norm_fussnote SELECT * FROM src.norm_fussnote");
    db.exec("INSERT OR IGNORE INTO gesetz_herkunft SELECT * FROM src.gesetz_herkunft");
    db.exec("INSERT OR IGNORE INTO gesetz_vorgemerkt SELECT * FROM src.gesetz_vorgemerkt");
    if (tabelleInQuelle(db, "satzzaehlung_berechnet")) {
        db.exec(
            "INSERT INTO satzzaehlung_berechnet SELECT gesetz, quelle, paragraph, absaetze, beleg FROM "
            "src.satzzaehlung_berechnet");
    }
    belegePruefen(db);
}

BuendelnBericht buendeln(const std::filesystem::path& aus, const std::filesystem::path& nach) {
    std::error_code fehler;
    if (!std::filesystem::exists(aus, fehler)) throw BuendelnFehler::verzeichnisNichtGefunden(aus.string());
    const auto dateien = quelldateien(aus);
    if (dateien.empty()) throw BuendelnFehler::keineQuelldateien(aus.string());
    eineDateiJeQuelle(dateien);

    if (nach.has_parent_path()) std::filesystem::create_directories(nach.parent_path());
    // Beside the target, under a name that no later merge takes for a source file.
    const std::filesystem::path vorlaeufig = nach.string() + ".buendeln-" + basis::neueUuid();
    try {
        BuendelnBericht bericht = zusammenfuehren(dateien, vorlaeufig);
        // A journal or log of the old file (a run killed while it wrote there) would be taken for
        // the new file's: a reader cannot open it beside a journal, a writer rolls the journal's
        // old pages into it, and a log's pages are read over its own. The old file lacks them only
        // until the rename replaces it.
        nebendateienEntfernen(nach);
        std::filesystem::rename(vorlaeufig, nach);
        return bericht;
    } catch (...) {
        dateiEntfernen(vorlaeufig);
        throw;
    }
}

bool ohneQuelldateien(const std::filesystem::path& verzeichnis) {
    try {
        return quelldateien(verzeichnis).empty();
    } catch (const std::filesystem::filesystem_error&) {
        return false;
    }
}

}  // namespace tooling
