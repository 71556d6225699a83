/*
 * Checks tooling::bundLaufen, which imports the chosen documents into the database of a
 * GesetzImporter and then calls a reconciliation with the set of laws written. Both steps are
 * passed in as functions, so the tests use a tiny import that steers success, skipping and failure
 * by file name, and a reconciliation that only records its calls or throws. The two steps share
 * bundKuerzelDesLaufs: the import adds to it, the reconciliation receives its content, and it must
 * be empty again after the run.
 */
#include "tooling/import/bund_lauf.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "datei_schreiben.h"
#include "testhilfe/temporaerer_ordner.h"

namespace fs = std::filesystem;
using library::GesetzImporter;
using testhilfe::TemporaererOrdner;

namespace {

// A stand-in for the document import: stores one norm per document under the file's stem and
// fails, after writing, for stems that begin with "fehler".
tooling::Dokumentergebnis einfachImportieren(GesetzImporter& importer, const tooling::BundDokument& dokument,
                                             tooling::Vorgelesen&& vorgelesen) {
    // The run hands over a document that is already parsed. One that is not well-formed must be
    // sorted out earlier and never get here.
    EXPECT_TRUE(vorgelesen.leser && vorgelesen.leser->xmlGueltig());
    const std::string gesetz = dokument.pfad.stem().string();
    SQLite::Statement einfuegen(
        importer.db(),
        "INSERT INTO normen (gesetz, gesetz_lang, paragraph, titel, inhalt, gesetz_norm, quelle) "
        "VALUES (?, '', '1', '', 'Text', ?, '')");
    einfuegen.bind(1, gesetz);
    einfuegen.bind(2, gesetz);
    einfuegen.exec();
    // Thrown after the insert on purpose: the row disappears only if the run undoes the work of
    // this one document.
    if (gesetz.starts_with("fehler")) throw std::runtime_error("Anlage fehlt");
    // Zero norms with a reason count as skipped, not as failed. The inserted row stays, but the
    // law is not added to the set for the reconciliation.
    if (gesetz.starts_with("leer")) return {gesetz, 0, "keine Norm mit Text"};
    importer.bundKuerzelDesLaufs.insert(gesetz);
    return {gesetz, 1, ""};
}

std::vector<std::string> gesetze(GesetzImporter& importer) {
    std::vector<std::string> namen;
    // Ordering by id shows the order in which the documents were stored.
    SQLite::Statement abfrage(importer.db(), "SELECT gesetz FROM normen ORDER BY id");
    while (abfrage.executeStep()) namen.push_back(abfrage.getColumn(0).getString());
    return namen;
}

// Without a document number, so that every file is read.
const std::string wohlgeformt = "<?xml version=\"1.0\"?><dokumente><norm/></dokumente>";

// What a run leaves behind. abgleiche gets one set per call of the reconciliation, so a test can
// see both whether it was called and with what.
struct Ergebnis {
    tooling::BundLaufBericht bericht;
    std::vector<std::string> gesetze;
    std::vector<std::set<std::string>> abgleiche;
    std::string meldungen;
};

// Runs one folder into the given database and collects report, stored laws, reconciliations and
// messages. The importer lives only for this call, so the laws are read before it returns.
Ergebnis laufen(const fs::path& ordner, std::size_t threads, const fs::path& datenbank) {
    GesetzImporter importer(datenbank.string());
    Ergebnis ergebnis;
    std::ostringstream meldungen;
    auto auswahl = tooling::bundDokumenteWaehlen(ordner, std::nullopt);
    ergebnis.bericht = tooling::bundLaufen(
        importer, auswahl, {.threads = threads}, einfachImportieren,
        [&](GesetzImporter&, const std::set<std::string>& geschrieben) { ergebnis.abgleiche.push_back(geschrieben); },
        meldungen);
    ergebnis.gesetze = gesetze(importer);
    ergebnis.meldungen = meldungen.str();
    // Holds for runs with failed documents too; names left over would be taken as written by the
    // next run of the same importer.
    EXPECT_TRUE(importer.bundKuerzelDesLaufs.empty());
    return ergebnis;
}

}  // namespace

TEST(BundLauf, ACleanRunStoresInPathOrderAndReconcilesWhatItWrote) {
    TemporaererOrdner ordner;
    for (const char* name : {"c.xml", "a.xml", "unter/b.xml", "leer.xml"})
        schreiben(ordner.pfad() / "xml" / name, wohlgeformt);
    // The same files with one and with four threads, each into its own database (t1 and t4). The
    // results must be equal, so the thread count may not affect the order of storing.
    for (const std::size_t threads : {1u, 4u}) {
        const auto ergebnis = laufen(ordner.pfad() / "xml", threads, ordner.pfad() / ("t" + std::to_string(threads)));
        // Path order, not order of the stems: unter/b.xml sorts after leer.xml, so b comes last.
        EXPECT_EQ(ergebnis.gesetze, (std::vector<std::string>{"a", "c", "leer", "b"}));
        EXPECT_EQ(ergebnis.bericht.gelesen, 4);
        // Four documents read, of which a, b and c bring one norm each and leer brings none.
        EXPECT_EQ(ergebnis.bericht.normen, 3);
        EXPECT_EQ(ergebnis.bericht.uebersprungen, 1);
        EXPECT_EQ(ergebnis.bericht.fehlgeschlagen, 0);
        EXPECT_TRUE(ergebnis.bericht.abgeglichen);
        // Exactly one call, with the laws that were really written; leer is missing from the set.
        EXPECT_EQ(ergebnis.abgleiche, (std::vector<std::set<std::string>>{{"a", "b", "c"}}));
        EXPECT_NE(ergebnis.meldungen.find("Übersprungen: " + (ordner.pfad() / "xml" / "leer.xml").string() +
                                          " — keine Norm mit Text\n"),
                  std::string::npos)
            << ergebnis.meldungen;
    }
}

TEST(BundLauf, FailedDocumentsAreRolledBackAloneNamedAndStopTheReconciliation) {
    TemporaererOrdner ordner;
    const fs::path xml = ordner.pfad() / "xml";
    schreiben(xml / "a.xml", wohlgeformt);
    // The text has 51 characters, so 51 / 2 + 10 keeps the first 35. The cut falls inside <norm/>
    // with the root element still open, so the file cannot be parsed.
    schreiben(xml / "b.xml", wohlgeformt.substr(0, wohlgeformt.size() / 2 + 10));
    schreiben(xml / "fehler.xml", wohlgeformt);
    schreiben(xml / "z.xml", wohlgeformt);
    const auto ergebnis = laufen(xml, 2, ordner.pfad() / "normen.sqlite3");
    // The row of fehler was inserted and then undone, while a before it and z after it remain. A
    // failure thus touches only its own document.
    EXPECT_EQ(ergebnis.gesetze, (std::vector<std::string>{"a", "z"}));
    EXPECT_EQ(ergebnis.bericht.fehlgeschlagen, 2);
    // The set of written laws is incomplete after a failure, so laws of the failed documents would
    // look as if they had vanished.
    EXPECT_FALSE(ergebnis.bericht.abgeglichen);
    EXPECT_TRUE(ergebnis.abgleiche.empty());
    // The column is left out of the comparison, since it depends on where the parser notices the
    // break.
    EXPECT_NE(ergebnis.meldungen.find("Fehlgeschlagen: " + (xml / "b.xml").string() +
                                      " — kein wohlgeformtes XML, Zeile 1, Spalte "),
              std::string::npos)
        << ergebnis.meldungen;
    EXPECT_NE(ergebnis.meldungen.find("Fehlgeschlagen: " + (xml / "fehler.xml").string() + " — Anlage fehlt"),
              std::string::npos);
    EXPECT_NE(ergebnis.meldungen.find("Kein Abgleich verschwundener Gesetze"), std::string::npos);
}

TEST(BundLauf, AFailureOutsideTheDocumentsLeavesTheFileAsItWas) {
    TemporaererOrdner ordner;
    const fs::path xml = ordner.pfad() / "xml";
    schreiben(xml / "a.xml", wohlgeformt);
    const fs::path datenbank = ordner.pfad() / "normen.sqlite3";
    GesetzImporter importer(datenbank.string());
    std::ostringstream meldungen;
    // The error comes from the reconciliation, when a.xml has already been imported. It must reach
    // the caller instead of being counted as a failed document.
    EXPECT_THROW(
        tooling::bundLaufen(
            importer, tooling::bundDokumenteWaehlen(xml, std::nullopt), {}, einfachImportieren,
            [](GesetzImporter&, const std::set<std::string>&) { throw std::runtime_error("Abgleich"); }, meldungen),
        std::runtime_error);
    // Nothing of a.xml remains, so the whole run stands or falls together, even though single
    // documents can be undone within it.
    EXPECT_TRUE(gesetze(importer).empty());
    EXPECT_TRUE(importer.bundKuerzelDesLaufs.empty());
}
