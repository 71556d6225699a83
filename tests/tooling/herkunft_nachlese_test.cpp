/*
 * Runs four documents through an import function wrapped by mitNachlese and checks what collects
 * in the shared Laufnachlese. Each document is passed through vorlesen first, and its result is
 * handed to the wrapped call. The inner function is a stub that can succeed, throw or report
 * nothing, so the test can tell apart what is noted from reading and what is noted from writing.
 */
#include "tooling/import/herkunft_nachlese.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "testhilfe/testbibliothek.h"
#include "testhilfe/testdaten.h"

namespace {

using testhilfe::Testbibliothek;
using tooling::QuellDokument;

std::filesystem::path gii() {
    return testhilfe::testdaten("gii");
}

TEST(HerkunftNachlese, NotiertNamenJeDokumentUndDieHerkunftGeschriebenerGesetze) {
    Testbibliothek bib;
    tooling::Laufnachlese nachlese;
    const auto importieren = tooling::mitNachlese(
        [](library::GesetzImporter&, const tooling::BundDokument& dokument, tooling::Vorgelesen&& vorgelesen) {
            // Throws although the document was readable. Its names are still expected in the list
            // below, so they must be noted even when the import fails.
            if (dokument.pfad.filename() == "BJNR015880991.xml") throw std::runtime_error("kaputt");
            if (!vorgelesen.leser) return tooling::Dokumentergebnis{};
            return tooling::Dokumentergebnis{vorgelesen.leser->gesetzKurz(), 1, ""};
        },
        gii(), nachlese);

    const std::string basis = "https://www.gesetze-im-internet.de/";
    const tooling::BundDokument gmbhg{gii() / "gmbhg" / "BJNR004770892.xml", basis + "gmbhg/xml.zip"};
    // Has no address, so the expected key BJNR000010949 is the middle part of its file name.
    const tooling::BundDokument gg{gii() / "gg_BJNR000010949_2022-12-27.xml", std::nullopt};
    const tooling::BundDokument bimschv{gii() / "bimschv_18" / "BJNR015880991.xml", basis + "bimschv_18/xml.zip"};
    const tooling::BundDokument fehlt{gii() / "fehlt" / "fehlt.xml", basis + "fehlt/xml.zip"};

    importieren(bib.importer(), gmbhg, tooling::vorlesen(gmbhg.pfad));
    importieren(bib.importer(), gg, tooling::vorlesen(gg.pfad));
    EXPECT_THROW(importieren(bib.importer(), bimschv, tooling::vorlesen(bimschv.pfad)), std::runtime_error);
    // A file that cannot be read names nothing; the run reports it.
    importieren(bib.importer(), fehlt, tooling::vorlesen(fehlt.pfad));

    EXPECT_EQ(nachlese.dokumente, (std::vector<QuellDokument>{{"gmbhg", {"GmbHG"}, {"GmbHG"}},
                                                              {"BJNR000010949", {"GG"}, {}},
                                                              {"bimschv_18", {"BImSchV 18"}, {"18. BImSchV"}}}));
    // GG was stored too, but without an address there is nothing to note; the failed BImSchV has
    // an address, but nothing was written.
    EXPECT_EQ(nachlese.herkunft, (tooling::Herkunft{{"GmbHG", basis + "gmbhg/xml.zip"}}));
}

}  // namespace
