/*
 * Builds document blocks from hand-made values and checks their fonts, margins, colours and
 * wording, then does the same for rows made from a real law with a very long norm. The helpers
 * fill the values; wortlaut turns them into typeset text that can be checked without a widget,
 * while a built block is examined through the object names of its children. In the fixture tests
 * the data comes from the model instead, which supplies entries and sections to a Normzeile and
 * its block.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QTest>

#include "browser/fenster/dokumentblock.h"
#include "browser/fenster/normzeile.h"
#include "fenster_hilfe.h"
#include "normtext/views/aenderungsnachweise_ansicht.h"
#include "normtext/views/normsatz_ansicht.h"
#include "normtext/views/textfeld.h"
#include "palette/aussehen.h"
#include "palette/symbol_knopf.h"
#include "testhilfe/echte_bibliothek.h"
#include "testhilfe/geduld.h"

namespace browser::fenster::test {
namespace {

// A heading entry leaves the norm unset, so a block made from it has no wording and its satz() is
// null.
DokumentblockWerte gruppe(long long stufe, std::string titel = "Allgemeiner Teil") {
    DokumentblockWerte w;
    w.eintrag.reihenfolge = 1;
    w.eintrag.art = "gruppe";
    w.eintrag.stufe = stufe;
    w.eintrag.bez = "Buch 1";
    w.eintrag.titel = std::move(titel);
    return w;
}

// Title and wording go into the norm field, which a test can reset to get an entry whose wording
// is absent.
DokumentblockWerte norm(std::string inhalt, std::vector<normtext::Fussnoten::Eintrag> fussnoten = {},
                        std::string titel = "Schadensersatzpflicht") {
    DokumentblockWerte w;
    w.eintrag.reihenfolge = 7;
    w.eintrag.art = "norm";
    w.eintrag.bezeichnung = "§ 823";
    w.eintrag.paragraph = "823";
    w.norm = library::GefundeneNorm{std::move(titel), std::move(inhalt)};
    w.fussnoten = std::move(fussnoten);
    w.gesetz = "BGB";
    return w;
}

// Converts points to pixels at 96 dpi: 10.5 pt × 96 / 72 = 14. A font whose size was set in pixels
// reports −1 points and would give a negative result here.
double punkte(const QFont& f) {
    return f.pointSizeF() * 96.0 / 72.0;
}

// Returns null if there is no such label, which the tests use to show that a part was left out.
QLabel* label(const QWidget& w, const char* name) {
    return w.findChild<QLabel*>(name);
}

// Reads the role a QLabel uses for its text by default; nothing is painted.
bool istFarbe(const QWidget* w, const palette::Marke::Farbe& f) {
    return w->palette().color(QPalette::WindowText) == farbe(f);
}

// The runs of the typeset wording that carry the search-term tint.
std::vector<std::string> markiert(const normtext::StilText& t) {
    std::vector<std::string> out;
    for (const auto& l : t.laeufe())
        if (l.stil.hintergrund) out.push_back(l.text);
    return out;
}

TEST(Dokumentblock, GruppenueberschriftenNachStufe) {
    struct Fall {
        long long stufe;
        double bez, titel;
        int oben;
    };
    // Sizes fall by half a pixel from row to row, from 14 and 13 at level 1 to 12.5 and 11.5 at
    // level 5, while the top margin is already down to 10 at level 3.
    for (const auto& f : {Fall{1, 14, 13, 18}, Fall{2, 13.5, 12.5, 14}, Fall{3, 13, 12, 10}, Fall{5, 12.5, 11.5, 10}}) {
        Dokumentblock block(gruppe(f.stufe));
        EXPECT_DOUBLE_EQ(punkte(label(block, "bez")->font()), f.bez) << f.stufe;
        EXPECT_DOUBLE_EQ(punkte(label(block, "titel")->font()), f.titel) << f.stufe;
        EXPECT_EQ(block.layout()->contentsMargins(), QMargins(0, f.oben, 0, 6)) << f.stufe;
        EXPECT_TRUE(istFarbe(label(block, "bez"), palette::Marke::akzentTief));
        EXPECT_TRUE(label(block, "bez")->alignment() & Qt::AlignHCenter);
    }
    Dokumentblock ohneTitel(gruppe(1, ""));
    EXPECT_EQ(label(ohneTitel, "titel"), nullptr);
    EXPECT_EQ(ohneTitel.satz(), nullptr);
}

TEST(Dokumentblock, KopfzeileWortlautUndFussnoten) {
    // The text of each note decides its place: an amendment goes to the heading row, a reference
    // such as Abs. 2 into the wording, and a note with neither into a label of its own. The third
    // note also names Abs. 1, so being an amendment must outweigh the reference.
    auto w = norm("(1) Wer vorsätzlich handelt.\n(2) Wer fahrlässig handelt.",
                  {{"823", "§ 823 Abs. 2: Vgl. die Übergangsvorschrift"},
                   {"823", "Allgemeiner Hinweis ohne Stelle"},
                   {"823", "§ 823 Abs. 1: Eingefügt durch Art. 1 Nr. 3 G v. 1.1.2000"}});
    Dokumentblock block(w);
    const auto* bez = label(block, "bezeichnung");
    EXPECT_DOUBLE_EQ(punkte(bez->font()), 14);
    EXPECT_TRUE(bez->font().weight() == QFont::DemiBold);
    EXPECT_TRUE(istFarbe(bez, palette::Marke::akzentTief));
    const auto* titel = label(block, "normtitel");
    EXPECT_DOUBLE_EQ(punkte(titel->font()), 13);
    EXPECT_EQ(titel->font().weight(), QFont::Medium);
    EXPECT_TRUE(istFarbe(titel, palette::Marke::tinteMittel));
    // The amendment note stands in the heading row only.
    const auto nachweise = block.findChildren<normtext::views::AenderungsnachweiseAnsicht*>();
    ASSERT_EQ(nachweise.size(), 1);
    EXPECT_EQ(nachweise[0]->texte().size(), 1u);
    const auto zeilen = block.findChildren<QLabel*>("fussnote");
    ASSERT_EQ(zeilen.size(), 1);
    EXPECT_EQ(zeilen[0]->text(), "Fußnote: Allgemeiner Hinweis ohne Stelle");
    // The placed note follows its paragraph inline, smaller.
    const auto text = wortlaut(w).satz;
    // The prefix "§ 823 Abs. 2: " is gone from the inline text, since the position of the note
    // already says it.
    const auto hinweis = std::find_if(text.laeufe().begin(), text.laeufe().end(), [](const auto& l) {
        return l.text == " [Fußnote: Vgl. die Übergangsvorschrift]";
    });
    ASSERT_NE(hinweis, text.laeufe().end());
    EXPECT_DOUBLE_EQ(*hinweis->stil.groesse, 0.82 * 13.5);
    EXPECT_EQ(block.layout()->contentsMargins(), QMargins(0, 11, 0, 11));
}

TEST(Dokumentblock, LeererWeggefallenerUndFehlenderWortlautBekommenDieAnmerkung) {
    // Empty wording, and wording that is only an ellipsis under a repealed norm's title.
    EXPECT_NE(wortlaut(norm("", {}, "")).satz.reinerText().find("[Anm. Tessaluma: "), std::string::npos);
    const auto weg = wortlaut(norm("…", {}, "(weggefallen)")).satz.reinerText();
    EXPECT_NE(weg.find("[Anm. Tessaluma: "), std::string::npos);
    EXPECT_NE(weg.find("„weggefallen“"), std::string::npos);
    auto fehlt = norm("");
    // The entry itself stays, so the block still shows its designation but has no title to show.
    fehlt.norm.reset();
    Dokumentblock block(fehlt);
    EXPECT_NE(label(block, "bezeichnung"), nullptr);
    EXPECT_EQ(label(block, "normtitel"), nullptr);
    EXPECT_TRUE(block.findChildren<normtext::views::AenderungsnachweiseAnsicht*>().isEmpty());
    EXPECT_NE(wortlaut(fehlt).satz.reinerText().find("[Anm. Tessaluma: "), std::string::npos);
}

TEST(Dokumentblock, SuchbegriffAbZweiZeichenOhneRuecksichtAufGrossschreibung) {
    auto w = norm("ab und AB und Ab, aber a allein.");
    // The blanks around the term must be trimmed: the first "ab" has none before it. The fourth
    // hit is the start of "aber", so matches inside a word count too.
    w.begriff = " ab ";
    EXPECT_EQ(markiert(wortlaut(w).satz), (std::vector<std::string>{"ab", "AB", "Ab", "ab"}));
    w.begriff = "a";
    EXPECT_TRUE(markiert(wortlaut(w).satz).empty());
}

// A wording too long to set at once is set in parts; the search term deep inside it is tinted
// in the part that holds it once that part is set, as it is in a wording set whole.
TEST(Dokumentblock, SuchbegriffTiefInEinemLangenWortlautBleibtMarkiert) {
    std::string inhalt;
    for (int i = 1; i <= 2000; ++i)
        inhalt += "Zeile " + std::to_string(i) + (i == 1900 ? " mit dem Schlusswort" : "") + " der Anlage.\n";
    auto w = norm(inhalt);
    w.begriff = "schlusswort";
    Dokumentblock block(w);
    auto* satz = block.satz();
    ASSERT_NE(satz, nullptr);
    // Looks at the text fields that exist at the moment of the call, so the same lambda serves
    // before and after the rest is set.
    const auto getoent = [&] {
        std::vector<std::string> out;
        for (const auto* feld : satz->findChildren<normtext::views::TextFeld*>())
            for (const auto& t : markiert(feld->text())) out.push_back(t);
        return out;
    };
    // Makes sure the wording really was set in part; otherwise the hit found after ganzSetzen
    // would say nothing about later parts.
    EXPECT_LT(satz->gesetzteEinheiten(), satz->einheiten().size());
    EXPECT_TRUE(getoent().empty());
    satz->ganzSetzen();
    // The run keeps the spelling of the wording, although the term was given in lower case.
    EXPECT_EQ(getoent(), std::vector<std::string>{"Schlusswort"});
}

TEST(Dokumentblock, MarkierungRuecktUmZwoelfEinUndBlendetAus) {
    auto w = norm("Text.");
    w.markiert = true;
    Dokumentblock block(w);
    EXPECT_EQ(block.layout()->contentsMargins(), QMargins(12, 11, 12, 11));
    EXPECT_DOUBLE_EQ(block.markierung(), 1);

    QApplication::setEffectEnabled(Qt::UI_General, true);
    block.setMarkiert(false);
    // Read straight after the call, before the event loop has run, so a value still above one half
    // shows that the mark fades rather than vanishes.
    EXPECT_GT(block.markierung(), 0.5);
    ASSERT_TRUE(testhilfe::wartenBis([&] { return block.markierung() == 0; }));
    EXPECT_EQ(block.layout()->contentsMargins(), QMargins(0, 11, 0, 11));

    // With effects switched off the full value must be there at once, without waiting.
    QApplication::setEffectEnabled(Qt::UI_General, false);
    block.setMarkiert(true);
    EXPECT_DOUBLE_EQ(block.markierung(), 1);
    bildSchreiben(block, "dokumentblock_markiert");
}

// 18. BImSchV's "Anhang 1" holds more than 20,000 characters.
class Normzeile : public ::testing::Test {
protected:
    void SetUp() override {
        m = u.modell(testhilfe::echteBibliothek());
        m->oeffneGesetz("18. BImSchV", "");
        // A fatal failure here leaves SetUp before the lookup below is dereferenced, and
        // googletest then skips the test body.
        ASSERT_TRUE(m->grosseNormen().contains("Anhang 1"));
        eintrag = *m->eintragZuParagraph("Anhang 1");
    }
    // Declared before the model it creates, and therefore destroyed after it.
    ModellUmgebung u;
    std::unique_ptr<GesetzesModel> m;
    GesetzesModel::Eintrag eintrag;
};

TEST_F(Normzeile, EineLangeNormZeigtIhrenErstenAbschnittUndDenAufklapper) {
    const auto abschnitte = m->abschnitte("Anhang 1");
    ASSERT_GE(abschnitte.size(), 2u);
    // The namespace is needed: inside this fixture a bare Normzeile would name the test class.
    fenster::Normzeile zeile(*m, eintrag, 0);
    ASSERT_NE(zeile.aufklapper(), nullptr);
    const int zeilen = m->zeilenzahl("Anhang 1");
    EXPECT_EQ(zeile.aufklapper()->text(), aufklapperText(zeilen));
    // A count from 1000 up must be written with a dot, as in 1.000; below that there is nothing to
    // check.
    if (zeilen >= 1000) {
        EXPECT_TRUE(zeile.aufklapper()->text().contains('.'));
    }
    const auto& w = zeile.block()->werte();
    ASSERT_TRUE(w.abschnitt);
    // The folded row joins the pieces of the first section with the closing notes of the last, so
    // the footnotes stay visible while the text between is hidden.
    EXPECT_EQ(w.abschnitt->stuecke, abschnitte.front().stuecke);
    EXPECT_EQ(w.abschnitt->amEnde, abschnitte.back().amEnde);
    EXPECT_EQ(zeile.block()->findChildren<QLabel*>("fussnote").size(),
              static_cast<qsizetype>(abschnitte.back().amEnde.size()));
    EXPECT_FALSE(w.weitereAbschnitte);

    // The click records the norm as unfolded in the model; rows built afterwards read that and
    // show one section each, without the button.
    zeile.aufklapper()->click();
    EXPECT_TRUE(m->aufgeklappteNormen().contains("Anhang 1"));
    const int n = static_cast<int>(abschnitte.size());
    // Stacked, the rows should read as one block, with the heading only on the first. For three
    // sections the top and bottom margins are 11 and 0, 5 and 0, 5 and 11.
    for (int i = 0; i < n; ++i) {
        fenster::Normzeile teil(*m, eintrag, i);
        EXPECT_EQ(teil.aufklapper(), nullptr);
        const auto r = teil.block()->layout()->contentsMargins();
        EXPECT_EQ(r.top(), i == 0 ? 11 : 5) << i;
        EXPECT_EQ(r.bottom(), i == n - 1 ? 11 : 0) << i;
        EXPECT_EQ(teil.block()->findChild<QLabel*>("bezeichnung") != nullptr, i == 0) << i;
    }
    // A number outside the sections: the whole norm.
    fenster::Normzeile aussen(*m, eintrag, n + 3);
    EXPECT_FALSE(aussen.block()->werte().abschnitt);
    EXPECT_FALSE(aussen.block()->werte().weitereAbschnitte);
}

TEST_F(Normzeile, EineGruppeUndEineKurzeNormHabenKeinenAufklapper) {
    // Runs through the whole law except the one long norm; section number 0 is passed even though
    // these entries have nothing to unfold.
    for (const auto& e : m->eintraege()) {
        if (e.paragraph == "Anhang 1") continue;
        fenster::Normzeile zeile(*m, e, 0);
        EXPECT_EQ(zeile.aufklapper(), nullptr) << e.paragraph;
    }
}

}  // namespace
}  // namespace browser::fenster::test
