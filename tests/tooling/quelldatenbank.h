#pragma once
// A per-source database for the merge and check tests: a test library at a given path, with its
// rows named source first, as the build writes one file per source.

#include <SQLiteCpp/SQLiteCpp.h>

#include <filesystem>
#include <string>

#include "testhilfe/testbibliothek.h"
#include "tooling/satznummern/satznummern.h"
#include "tooling/satznummern/satznummern_beleg.h"

class Quelldatenbank {
public:
    explicit Quelldatenbank(const std::filesystem::path& pfad) : bibliothek_(pfad) {}

    SQLite::Database& db() { return bibliothek_.db(); }

    Quelldatenbank& norm(const std::string& quelle, const std::string& gesetz, const std::string& paragraph,
                         const std::string& inhalt) {
        bibliothek_.norm({.gesetz = gesetz, .paragraph = paragraph, .inhalt = inhalt, .quelle = quelle});
        return *this;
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
        bibliothek_.beleg({.gesetz = gesetz,
                           .quelle = quelle,
                           .paragraph = paragraph,
                           .absaetze = tooling::Satznummern::tabellenform(ergebnis.absaetze),
                           .beleg = beleg.tabellenform()});
        return *this;
    }
    Quelldatenbank& alias(const std::string& alias, const std::string& gesetz, const std::string& quelle) {
        bibliothek_.alias({.alias = alias, .gesetz = gesetz, .quelle = quelle});
        return *this;
    }
    Quelldatenbank& herkunft(const std::string& quelle, const std::string& gesetz, const std::string& adresse) {
        bibliothek_.herkunft({.gesetz = gesetz, .quelle = quelle, .adresse = adresse});
        return *this;
    }
    Quelldatenbank& vorgemerkt(const std::string& quelle, const std::string& gesetz, const std::string& seit) {
        bibliothek_.vorgemerkt({.gesetz = gesetz, .quelle = quelle, .seit = seit});
        return *this;
    }

private:
    testhilfe::Testbibliothek bibliothek_;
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
