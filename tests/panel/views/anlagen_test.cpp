/*
 * Follows a law's attachments from stored bytes to the opened sheet. AnlagenInhalt::laden is tried
 * directly with matching and broken metadata; the list views are then run against the real library
 * and against a small one that the test fills and damages. The anlage helper computes the digest
 * from the bytes it is given, so a checksum error arises only where a test alters the bytes
 * afterwards.
 */
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QLabel>
#include <QPdfDocument>
#include <QTest>
#include <fstream>
#include <sstream>

#include "ansicht_hilfe.h"
#include "library/anlagen_fehler.h"
#include "library/anlagen_speicher.h"
#include "library/digest_hex.h"
#include "panel/views/anlagen_liste.h"
#include "testhilfe/echte_bibliothek.h"
#include "testhilfe/gii_normen.h"
#include "testhilfe/testbibliothek.h"

namespace {

using panel::views::AnlagenInhalt;
using panel::views::AnlagenListe;
using panel::views::NormAnlagenListe;

// Binary mode keeps the bytes as they are on disk, which the digests depend on. A file that cannot
// be opened yields an empty string instead of an exception, so a lacking fixture shows up only in
// the checks that follow.
std::string lesen(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

library::NormAnlage anlage(const std::string& kennung, const std::string& mime, const std::string& bytes) {
    library::NormAnlage a;
    a.gesetz = "GmbHG";
    a.paragraph = "Anlage 1";
    a.kennung = kennung;
    a.titel = "Probe";
    a.mime = mime;
    a.sha256 = library::sha256Hex(bytes);
    return a;
}

TEST(AnlagenInhalt, OeffnetEchtePdfUndGifUndVerwirftDenRest) {
    const auto pdf = lesen(testhilfe::giiOrdner() / "gmbhg/bgbl1_2021_j3364_0010.pdf");
    const auto gif = lesen(testhilfe::giiOrdner() / "bimschv_18/pdf_formel_bimschv18_anhang1.gif");
    const auto geladen = AnlagenInhalt::laden(anlage("x.pdf", "application/pdf", pdf), pdf);
    ASSERT_TRUE(geladen.pdf);
    EXPECT_EQ(geladen.startSeite, 0);
    const int seiten = geladen.pdf->pageCount();
    // The page range in the kennung counts from 1 and includes its last page, while startSeite
    // counts from 0: a range starting at page 1 gives 0.
    if (seiten >= 1) {
        const auto bereich = "seiten-1-" + std::to_string(seiten);
        EXPECT_EQ(AnlagenInhalt::laden(anlage(bereich, "application/pdf", pdf), pdf).startSeite, 0);
    }
    const auto bild = AnlagenInhalt::laden(anlage("a.gif", "image/gif", gif), gif);
    QImage erwartet;
    erwartet.loadFromData(QByteArray::fromStdString(gif));
    EXPECT_EQ(bild.bild.size(), erwartet.size());
    EXPECT_FALSE(bild.bild.isNull());

    struct Fall {
        library::NormAnlage anlage;
        std::string bytes;
        library::AnlagenFehler::Fall fehler;
    };
    // The first three rows carry a digest that fits their bytes, so they fail for their content: a
    // range one page past the end, a type that is not accepted, and bytes that are no image. The
    // last row loses its first byte after the digest was taken and must be reported as pruefsumme,
    // not as an unusable attachment.
    const std::vector<Fall> faelle = {
        {anlage("seiten-1-" + std::to_string(seiten + 1), "application/pdf", pdf), pdf,
         library::AnlagenFehler::ungueltigeAnlage},
        {anlage("t", "text/plain", "Text"), "Text", library::AnlagenFehler::ungueltigeAnlage},
        {anlage("b", "image/png", "kein Bild"), "kein Bild", library::AnlagenFehler::ungueltigeAnlage},
        {anlage("a.gif", "image/gif", gif), gif.substr(1), library::AnlagenFehler::pruefsumme},
    };
    for (const auto& f : faelle) {
        try {
            AnlagenInhalt::laden(f.anlage, f.bytes);
            // Reached only when nothing was thrown; without it an accepted bad attachment would
            // pass unnoticed.
            ADD_FAILURE() << f.anlage.kennung;
        } catch (const library::AnlagenFehler& e) {
            EXPECT_EQ(e.fall(), f.fehler) << f.anlage.kennung;
        }
    }
}

TEST(NormAnlagenListe, ZeigtDieAnlagenDesGesetzesUndOeffnetDasPdf) {
    // The law's one PDF belongs to "Anlage 1", so section 2 must not list it.
    NormAnlagenListe liste("GmbHG", "", "2", testhilfe::echteBibliothek());
    ASSERT_EQ(liste.liste()->anlagen().size(), 0u);

    NormAnlagenListe anlage1("GmbHG", "", "Anlage 1", testhilfe::echteBibliothek());
    ASSERT_EQ(anlage1.liste()->anlagen().size(), 1u);
    auto* kopf = anlage1.findChild<QLabel*>("anlagenkopf");
    ASSERT_TRUE(kopf);
    EXPECT_EQ(kopf->text(), "Amtliche Anlagen · offline");
    anlage1.liste()->oeffnen(anlage1.liste()->anlagen()[0]);
    ASSERT_TRUE(anlage1.liste()->offen());
    EXPECT_EQ(anlage1.liste()->offen()->inhalt().startSeite, 0);
    EXPECT_GE(anlage1.liste()->offen()->minimumWidth(), 1);
    EXPECT_FALSE(anlage1.liste()->fehler());

    // The page is drawn in the background: the sheet must come to show it, not stay blank.
    auto& blatt = *anlage1.liste()->offen();
    blatt.resize(740, 760);
    blatt.show();
    // Looks at every second pixel in both directions, about a quarter of the image; 200 hits thus
    // stand for roughly 800 dark pixels, more than a blank page would give.
    const auto dunklePunkte = [&] {
        const QImage bild = blatt.original()->grab().toImage();
        int n = 0;
        for (int y = 0; y < bild.height(); y += 2)
            for (int x = 0; x < bild.width(); x += 2)
                if (qGray(bild.pixel(x, y)) < 100) ++n;
        return n;
    };
    // qWait keeps the event loop running, so the finished page can reach the sheet between two
    // looks. The loop ends on success or after ten seconds, and the check below tells the two
    // apart.
    QDeadlineTimer frist(10000);
    while (dunklePunkte() < 200 && !frist.hasExpired()) QTest::qWait(50);
    EXPECT_GE(dunklePunkte(), 200);
    ansicht::bildSchreiben(blatt, "anlagenblatt", 740);
}

TEST(AnlagenListe, GesetzesanlagenOhneEigeneUndFehlerMitPraefix) {
    testhilfe::Testbibliothek bib;
    const std::string bytes = lesen(testhilfe::giiOrdner() / "bimschv_18/pdf_formel_bimschv18_anhang1.gif");
    library::AnlagenSpeicher::Eintrag gesetzweit;
    gesetzweit.first = anlage("karte", "image/gif", bytes);
    gesetzweit.first.gesetz = "TestG";
    // An empty paragraph ties the attachment to the law as a whole, which is why the view for
    // section 7 lists it further down.
    gesetzweit.first.paragraph = "";
    gesetzweit.first.quell_url = "https://www.gesetze-im-internet.de/testg/a.gif";
    gesetzweit.second = bytes;
    library::AnlagenSpeicher(bib.db(), false).speichern({gesetzweit});

    NormAnlagenListe v("TestG", "", "7", bib.pfad());
    ASSERT_EQ(v.liste()->anlagen().size(), 1u);
    v.liste()->oeffnen(v.liste()->anlagen()[0]);
    ASSERT_TRUE(v.liste()->offen());
    ansicht::bildSchreiben(*v.liste()->offen(), "anlagenblatt_bild", 740);

    // SQLite's substr counts from 1, so this drops the first byte and leaves the stored digest as
    // it was.
    bib.db().exec("UPDATE norm_anlage SET daten = substr(daten, 2)");
    // Reuses the metadata listed before the change; the error therefore shows that the bytes are
    // read and checked on opening, not taken from the earlier list.
    AnlagenListe nochmal(v.liste()->anlagen(), bib.pfad());
    nochmal.oeffnen(nochmal.anlagen()[0]);
    ASSERT_TRUE(nochmal.fehler());
    EXPECT_TRUE(nochmal.fehler()->startsWith("Anlage nicht lesbar: ")) << nochmal.fehler()->toStdString();

    AnlagenListe leer({}, bib.pfad());
    EXPECT_FALSE(leer.findChild<QLabel*>("anlagenkopf"));

    // Comes last because the steps above need the table. A library without it counts as having no
    // attachments: the list is empty, no error is set and the view hides itself.
    bib.db().exec("DROP TABLE norm_anlage");
    NormAnlagenListe ohneTabelle("TestG", "", "7", bib.pfad());
    EXPECT_TRUE(ohneTabelle.liste()->anlagen().empty());
    EXPECT_FALSE(ohneTabelle.fehler());
    EXPECT_TRUE(ohneTabelle.isHidden());
}

}  // namespace
