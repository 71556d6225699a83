#include "testhilfe/echte_bibliothek.h"

#include <memory>

#include "library/gesetz_importer.h"
#include "testhilfe/gii_normen.h"
#include "testhilfe/temporaerer_ordner.h"
#include "tooling/dokument_import.h"
#include "tooling/portal_einstellungen.h"

namespace testhilfe {

namespace {

struct Bibliothek {
    TemporaererOrdner ordner;
    std::string pfad = ordner.datei("normen.sqlite3");

    Bibliothek() {
        library::GesetzImporter importer(pfad);
        const tooling::PortalEinstellungen portal;
        // (file below the gii folder, the portal folder it comes from)
        const std::pair<const char*, const char*> dokumente[] = {
            {"bgb_BJNR001950896_2023-12-31.xml", "bgb"},    {"stgb_BJNR001270871_2022-12-08.xml", "stgb"},
            {"gg_BJNR000010949_2022-12-27.xml", "gg"},      {"gmbhg/BJNR004770892.xml", "gmbhg"},
            {"bimschv_18/BJNR015880991.xml", "bimschv_18"},
        };
        for (const auto& [datei, ordnerName] : dokumente)
            tooling::importFromXML(importer, giiOrdner() / datei, portal.basisUrl() + ordnerName + "/xml.zip", portal);
    }
};

}  // namespace

const std::string& echteBibliothek() {
    // Kept until the program ends, so every test of the program reads the same file.
    static const auto bibliothek = std::make_unique<Bibliothek>();
    return bibliothek->pfad;
}

}  // namespace testhilfe
