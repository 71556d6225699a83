#pragma once
// One `bauen` run over the federal documents: workers read and parse ahead, one writer imports the
// documents in path order into one write block, each document in a savepoint of its own, and the
// vanished laws are reconciled only when no document failed.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "library/gesetz_importer.h"
#include "tooling/portal/bund_dokumente.h"
#include "tooling/portal/gii_xml_parser.h"

namespace tooling {

// What a worker prepared for one document.
struct Vorgelesen {
    std::unique_ptr<GIIXMLParser> leser;
    GIIXMLParser::Auswertung auswertung;
    // Set when the file could not be read.
    std::optional<std::string> lesefehler;
};

// Reads and parses the file; never throws.
Vorgelesen vorlesen(const std::filesystem::path& datei);

struct Dokumentergebnis {
    // The law key the document was stored under; empty when it brought nothing to store.
    std::string gesetz;
    std::int64_t normen = 0;
    // Why nothing of the document was stored; empty when it was.
    std::string uebersprungen;
};

// Imports one document inside the savepoint the run opened for it.
using DokumentImport = std::function<Dokumentergebnis(library::GesetzImporter&, const BundDokument&, Vorgelesen&&)>;
// Reconciles the laws of the source against the keys the run wrote.
using Abgleich = std::function<void(library::GesetzImporter&, const std::set<std::string>& geschrieben)>;

struct UebersprungenesDokument {
    std::filesystem::path pfad;
    // The reason as all documents skipped for it share it ("keine Norm mit Text").
    std::string art;
    // The reason with this document's particulars.
    std::string grund;
};

struct BundLaufBericht {
    std::int64_t gelesen = 0;
    std::int64_t uebersprungen = 0;
    // In the order they were met.
    std::vector<UebersprungenesDokument> uebersprungeneDokumente;
    std::int64_t fehlgeschlagen = 0;
    // Norm rows the run wrote.
    std::int64_t normen = 0;
    bool abgeglichen = false;
};

struct BundLaufEinstellungen {
    std::size_t threads = 1;
    // Names each skipped document on `fehler` as it is met.
    bool uebersprungeneNennen = true;
    std::chrono::steady_clock::duration fortschritt = std::chrono::seconds(2);
};

// Names skipped documents (older versions, and those that stored nothing; see
// `uebersprungeneNennen`) and failed documents (XML errors with line and column) and reports
// progress on `fehler`. Ends the importer's run state. Database errors outside a document's savepoint are
// thrown, and then nothing of the run is kept.
BundLaufBericht bundLaufen(library::GesetzImporter& importer, const Dokumentauswahl& auswahl,
                           const BundLaufEinstellungen& einstellungen, const DokumentImport& importieren,
                           const Abgleich& abgleichen, std::ostream& fehler);

}  // namespace tooling
