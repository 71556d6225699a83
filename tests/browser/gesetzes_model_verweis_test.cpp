/*
 * Follows reference links through the model. url() turns a NormZiel or a ZitatZiel into a link,
 * and oeffneVerweis takes it, optionally with the Lesestelle where the link was read. Norm links
 * go straight to their paragraph, while citation links go through the citation field and depend on
 * the register of laws. The results are read from the open law, the marked paragraph and the list
 * of places to go back to.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "browser/gesetzes_model.h"
#include "gesetzes_model_hilfe.h"
#include "normtext/verweise.h"

namespace browser {
namespace {

using Verweise = test::KleinesModell;
using normtext::Verweise::NormZiel;
using normtext::Verweise::url;
using normtext::Verweise::ZitatZiel;

TEST_F(Verweise, EinNormverweisImOffenenGesetzSpringtUndZurueckKehrtHeim) {
    m->oeffneGesetz("BGB", "", "823");
    ASSERT_TRUE(m->oeffneVerweis(url(NormZiel{"BGB", "", "1"})));
    EXPECT_EQ(m->markiert(), "1");
    EXPECT_EQ(m->angeforderterParagraph(), "823");  // not reopened
    m->zurueck();
    EXPECT_EQ(m->sichtbarerParagraph(), "823");
}

TEST_F(Verweise, AusDemErgebnisfeldErstDieHerkunftDannDasZiel) {
    m->oeffneGesetz("ZPO", "", "1");
    // The second argument is the place the link was read at. It is visited before the target, so
    // two places are stacked: ZPO 1, which was open, then BGB 823. Going back therefore passes 823
    // before it reaches the ZPO.
    ASSERT_TRUE(m->oeffneVerweis(url(NormZiel{"BGB", "", "826"}), Lesestelle{"BGB", "", "823"}));
    EXPECT_EQ(m->gesetz(), "BGB");
    EXPECT_EQ(m->zurueckStellen(), (std::vector<Lesestelle>{{"ZPO", "", "1"}, {"BGB", "", "823"}}));
    EXPECT_EQ(m->markiert(), "826");

    m->zurueck();
    EXPECT_EQ(m->sichtbarerParagraph(), "823");
    m->zurueck();
    EXPECT_EQ(m->gesetz(), "ZPO");
}

TEST_F(Verweise, IstDieHerkunftDieAktuelleStelleWirdNichtsNeuGeoeffnet) {
    m->oeffneGesetz("BGB", "", "823");
    // Created after the law is open, so the spy counts only what following the link emits.
    QSignalSpy geoeffnet(m.get(), &GesetzesModel::angeforderterParagraphChanged);
    ASSERT_TRUE(m->oeffneVerweis(url(NormZiel{"BGB", "", "826"}), Lesestelle{"BGB", "", "823"}));
    EXPECT_EQ(geoeffnet.count(), 0);
    EXPECT_EQ(m->zurueckStellen().size(), 1u);
}

TEST_F(Verweise, EinZitatverweisMitEinemTrefferOeffnetIhnMitMehrerenBleibtErStehen) {
    ASSERT_TRUE(test::registerAbwarten(*m));
    m->oeffneGesetz("ZPO", "");
    ASSERT_TRUE(m->oeffneVerweis(url(ZitatZiel{"Art. 3 GG"})));
    EXPECT_EQ(m->gesetz(), "GG");
    EXPECT_EQ(m->angeforderterParagraph(), "3");
    EXPECT_FALSE(m->verweisAusstehend());
    EXPECT_TRUE(m->zitatText().empty());

    // The small library holds § 823 in the federal and in the Bavarian BGB. With two hits the
    // model opens neither: GG stays open and the text stays in the field for the reader to choose.
    ASSERT_TRUE(m->oeffneVerweis(url(ZitatZiel{"§ 823 BGB"})));
    EXPECT_EQ(m->gesetz(), "GG");
    EXPECT_EQ(m->fundstellen().size(), 2u);
    EXPECT_EQ(m->zitatText(), "§ 823 BGB");
}

TEST(VerweiseOhneRegister, DerZitatverweisWartetAufDasRegister) {
    testhilfe::Testbibliothek b;
    test::kleineBibliothek(b);
    test::ModellUmgebung u;
    auto m = u.modell(b.pfad());
    m->oeffneGesetz("ZPO", "");
    ASSERT_TRUE(m->oeffneVerweis(url(ZitatZiel{"Art. 3 GG"})));
    EXPECT_EQ(m->zitatHinweis(), "Gesetzesverzeichnis wird geladen …");
    // The link counts as accepted although nothing has opened yet. It stays pending and is carried
    // out when the register arrives, without a second call.
    EXPECT_TRUE(m->verweisAusstehend());
    EXPECT_EQ(m->gesetz(), "ZPO");
    ASSERT_TRUE(test::registerAbwarten(*m));
    EXPECT_EQ(m->gesetz(), "GG");
    EXPECT_FALSE(m->verweisAusstehend());
}

TEST_F(Verweise, EineWebadresseWirdNichtGefolgt) {
    m->oeffneGesetz("BGB", "", "823");
    QSignalSpy stellen(m.get(), &GesetzesModel::zurueckStellenChanged);
    // The origin passed along must not be stacked either when the link itself is refused.
    EXPECT_FALSE(m->oeffneVerweis("https://example.org", Lesestelle{"ZPO", "", "1"}));
    EXPECT_EQ(m->gesetz(), "BGB");
    EXPECT_EQ(stellen.count(), 0);
}

}  // namespace
}  // namespace browser
