#pragma once
// A per-source database for the merge and check tests: the library's schema through
// GesetzImporter at a given path, and one call per kind of row.

#include <SQLiteCpp/SQLiteCpp.h>

#include <filesystem>
#include <string>

#include "library/gesetz_importer.h"
#include "library/kuerzel.h"
#include "tooling/satznummern/satznummern.h"
#include "tooling/satznummern/satznummern_beleg.h"

class Quelldatenbank {
public:
    explicit Quelldatenbank(const std::filesystem::path& pfad) : importer_(pfad.string()) {
        db().exec("PRAGMA synchronous = OFF");
    }

    SQLite::Database& db() { return importer_.db(); }

    Quelldatenbank& norm(const std::string& quelle, const std::string& gesetz, const std::string& paragraph,
                         const std::string& inhalt) {
        return zeile(
            "INSERT INTO normen (gesetz, gesetz_lang, paragraph, titel, inhalt, gesetz_norm, quelle)"
            " VALUES (?, '', ?, '', ?, ?, ?)",
            gesetz, paragraph, inhalt, library::kuerzelNormalisieren(gesetz), quelle);
    }
    // `anzahl` norms "1", "2", … of one law.
    Quelldatenbank& normen(const std::string& quelle, const std::string& gesetz, int anzahl) {
        db().exec("BEGIN");
        for (int i = 1; i <= anzahl; ++i) norm(quelle, gesetz, std::to_string(i), "Text " + std::to_string(i));
        db().exec("COMMIT");
        return *this;
    }
    // A norm numbered as the store step numbers it, with its proof row.
    Quelldatenbank& nummerierteNorm(const std::string& quelle, const std::string& gesetz, const std::string& paragraph,
                                    const std::string& text) {
        const auto ergebnis = tooling::Satznummern::gesetzt(text, gesetz, quelle, paragraph);
        const tooling::SatznummernBeleg beleg(text, ergebnis);
        norm(quelle, gesetz, paragraph, ergebnis.text);
        return zeile(
            "INSERT INTO satzzaehlung_berechnet (gesetz, quelle, paragraph, absaetze, beleg)"
            " VALUES (?, ?, ?, ?, ?)",
            gesetz, quelle, paragraph, tooling::Satznummern::tabellenform(ergebnis.absaetze), beleg.tabellenform());
    }
    Quelldatenbank& alias(const std::string& alias, const std::string& gesetz, const std::string& quelle) {
        return zeile("INSERT INTO gesetz_alias (alias, gesetz, quelle) VALUES (?, ?, ?)", alias, gesetz, quelle);
    }
    Quelldatenbank& herkunft(const std::string& quelle, const std::string& gesetz, const std::string& adresse) {
        return zeile("INSERT INTO gesetz_herkunft (gesetz, quelle, adresse) VALUES (?, ?, ?)", gesetz, quelle, adresse);
    }
    Quelldatenbank& vorgemerkt(const std::string& quelle, const std::string& gesetz, const std::string& seit) {
        return zeile("INSERT INTO gesetz_vorgemerkt (gesetz, quelle, seit) VALUES (?, ?, ?)", gesetz, quelle, seit);
    }

private:
    template <typename... Werte>
    Quelldatenbank& zeile(const char* sql, const Werte&... werte) {
        SQLite::Statement einfuegen(db(), sql);
        int i = 1;
        (einfuegen.bind(i++, werte), ...);
        einfuegen.exec();
        return *this;
    }

    library::GesetzImporter importer_;
};

// The federal source with the norms the spot checks of paket look at, so that a partial bestand
// made of it ships.
inline void stichprobenQuelle(const std::filesystem::path& datei) {
    Quelldatenbank(datei)
        .norm("", "BGB", "823", "(1) Wer vorsätzlich oder fahrlässig das Leben, den Körper … verletzt.")
        .norm("", "BGB", "1", "Die Rechtsfähigkeit des Menschen beginnt mit der Vollendung der Geburt.")
        .norm("", "BGB", "195", "Die regelmäßige Verjährungsfrist beträgt drei Jahre.")
        .nummerierteNorm("", "GG", "1", "(1) Die Würde des Menschen ist unantastbar. Sie zu achten ist Pflicht.");
}
