// Footnote placement, long-norm sections, gap notes, table rows and signature blocks over the
// real wording of the federal portal's export: no text is lost and no range leaves its text.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "basis/text.h"
#include "normtext/absatz_extractor.h"
#include "normtext/fussnoten.h"
#include "normtext/lueckenhinweis.h"
#include "normtext/normabschnitte.h"
#include "normtext/schlusszeichnung.h"
#include "normtext/tabellenzeilen.h"
#include "testhilfe/gii_normen.h"

using namespace normtext;

namespace {

std::string zusammen(const std::vector<Fussnoten::Verortung::Stueck>& stuecke) {
    std::string out;
    for (const auto& s : stuecke) out += s.text;
    return out;
}

// A footnote on every paragraph, every other one on its first sentence; each must come back,
// placed or at the end.
void pruefeVerortung(const testhilfe::GiiNorm& norm, const std::string& wo) {
    std::vector<Fussnoten::Eintrag> fussnoten;
    // Starts off, so the first paragraph is cited as a whole and the second as "§ 1 Abs. 2 Satz
    // 1".
    bool satz = false;
    for (const auto& absatz : AbsatzExtractor::absaetze(norm.text)) {
        fussnoten.push_back({"1", "§ 1 Abs. " + absatz.bezeichnung + (satz ? " Satz 1" : "") + ": H"});
        satz = !satz;
    }
    // Two notes that do not depend on the paragraphs: one names a sentence without a paragraph,
    // the other has no place at all. The list is therefore never empty, even for a norm without
    // numbered paragraphs.
    fussnoten.push_back({"1", "§ 1 Satz 2: Zweiter Satz"});
    fussnoten.push_back({"1", "Ohne Stelle"});

    auto v = Fussnoten::fussnotenVerorten(norm.text, fussnoten);
    ASSERT_EQ(zusammen(v.stuecke), norm.text) << wo;
    std::size_t hinweise = v.amEnde.size();
    for (std::size_t i = 0; i < v.stuecke.size(); ++i) {
        const auto& s = v.stuecke[i];
        hinweise += s.hinweise.size();
        // The text is cut only to place a hint, so just the last piece may go without one.
        if (i + 1 < v.stuecke.size()) {
            ASSERT_FALSE(s.hinweise.empty()) << wo;
        }
        // A hint follows a visible character, never a space or line break.
        if (!s.hinweise.empty() && !s.text.empty()) {
            // back() is the last character and front() its first byte; the check for empty text
            // above keeps both calls valid.
            ASSERT_FALSE(basis::istLeerraum(basis::zeichenListe(s.text).back().front())) << wo;
        }
    }
    ASSERT_EQ(hinweise, fussnoten.size()) << wo;

    auto abschnitte = Normabschnitte::aufteilen(v.stuecke, v.amEnde);
    std::string wieder;
    for (const auto& a : abschnitte) {
        // Splitting into sections removes the line break between them, so one is put back before
        // every section but the first. The address tells which one is the first.
        if (&a != &abschnitte.front()) wieder += '\n';
        wieder += zusammen(a.stuecke);
    }
    ASSERT_EQ(wieder, norm.text) << wo;
}

void pruefeBloecke(const testhilfe::GiiNorm& norm, const std::string& wo) {
    auto zeichen = basis::zeichenListe(norm.text);
    // Carried across prose and table blocks alike, so a block that overlaps the one before it or
    // comes out of order fails.
    std::size_t vorher = 0;
    for (const auto& block : Tabellenzeilen::bloecke(norm.text)) {
        if (const auto* prosa = std::get_if<Tabellenzeilen::Fliesstext>(&block)) {
            ASSERT_LE(vorher, prosa->bereich.von) << wo;
            ASSERT_LT(prosa->bereich.von, prosa->bereich.bis) << wo;
            vorher = prosa->bereich.bis;
            if (auto fund = Schlusszeichnung::erkennen(zeichen, prosa->bereich)) {
                ASSERT_EQ(fund->rumpf.von, prosa->bereich.von) << wo;
                // The body of a signature block starts with the prose block; its lines must follow
                // in order and end inside that block.
                std::size_t z = fund->rumpf.bis;
                for (auto zeile : fund->zeilen) {
                    ASSERT_LE(z, zeile.von) << wo;
                    z = zeile.bis;
                }
                ASSERT_LE(z, prosa->bereich.bis) << wo;
            }
        } else {
            for (const auto& reihe : std::get<Tabellenzeilen::Tabelle>(block).zeilen) {
                for (auto zelle : reihe) {
                    ASSERT_LE(vorher, zelle.von) << wo;
                    vorher = zelle.bis;
                }
            }
        }
    }
    ASSERT_LE(vorher, zeichen.size()) << wo;
}

}  // namespace

TEST(FussnotenEchteNormen, EveryNormKeepsItsTextAndEveryNote) {
    std::size_t normen = 0, mitTabelle = 0;
    for (const auto& datei : testhilfe::giiDateien()) {
        for (const auto& norm : testhilfe::giiNormenLesen(datei)) {
            if (norm.text.empty()) continue;
            const std::string wo = norm.datei + " " + norm.doknr + " " + norm.enbez;
            ++normen;
            pruefeVerortung(norm, wo);
            pruefeBloecke(norm, wo);
            mitTabelle += norm.text.find('\t') != std::string::npos;

            StilText einmal = Lueckenhinweis::ergaenzen(StilText(norm.text), std::nullopt, "BGB", "", "1", norm.titel);
            // A second run over its own result must change nothing, or a note would be added again
            // each time.
            ASSERT_EQ(Lueckenhinweis::ergaenzen(einmal, std::nullopt, "BGB", "", "1", norm.titel), einmal) << wo;
            // A failed ASSERT in the helpers leaves only the helper, so the loops have to be
            // stopped here.
            if (HasFatalFailure()) return;
        }
    }
    // Without files the loops would check nothing and still pass; these lower bounds prevent that.
    EXPECT_GT(normen, 5000u);
    EXPECT_GT(mitTabelle, 0u);
}
