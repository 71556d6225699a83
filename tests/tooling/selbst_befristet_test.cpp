/*
 * Checks the search for laws that have ended by their own wording, by a status note or by a
 * documented repeal. The fixture writes norms and notes into a test library, pruefen() runs the
 * search against a fixed day, and the whole finding is compared, message text included. Many tests
 * add rows between two runs, so later expectations build on the earlier rows. The last tests call
 * the rule for repeal notes and the formatting of an entry directly.
 */
#include "tooling/pruefung/selbst_befristet.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include <string>

#include "befund_ausgabe.h"
#include "testhilfe/testbibliothek.h"
#include "tooling/pruefung/selbstbefristung_tabellen.h"

namespace {

namespace pruefung = tooling::Bestandspruefung;
using pruefung::Befund;

// Fixed so that dates on, just before and just after this day can be tested; the expected messages
// depend on it.
constexpr char heute[] = "2024-06-15";

class SelbstBefristet : public ::testing::Test {
protected:
    void norm(const std::string& quelle, const std::string& gesetz, const std::string& inhalt) {
        bibliothek.norm({.gesetz = gesetz, .paragraph = "1", .inhalt = inhalt, .quelle = quelle});
    }
    void stand(const std::string& quelle, const std::string& gesetz, const std::string& typ,
               const std::string& kommentar) {
        bibliothek.stand({.gesetz = gesetz, .quelle = quelle, .typ = typ, .kommentar = kommentar});
    }
    Befund pruefen() { return pruefung::selbstBefristetePruefen(db, heute); }

    testhilfe::Testbibliothek bibliothek;
    // Refers into bibliothek and so has to be declared after it, because members are initialised
    // in order of declaration.
    SQLite::Database& db = bibliothek.db();
};

Befund keine() {
    return {"Selbst befristet", true, "keine"};
}
Befund gefunden(const std::string& meldung) {
    return {"Selbst befristet", false, meldung};
}

// Keys join source and law with the byte 01, and federal laws have an empty source. The key is put
// together from two literals because a hex escape takes in all hex digits that follow: written in
// one piece, the E of EinigVtr would become part of the escape. The sizes are pinned, so adding an
// entry means changing the number here.
TEST(SelbstbefristungTabellen, HabenIhreEintraege) {
    EXPECT_EQ(pruefung::wortlautAusnahmen().size(), 8u);
    EXPECT_EQ(pruefung::geltenTrotzAufhebungsvermerk().size(), 3u);
    EXPECT_EQ(pruefung::aufgehobenLautBeleg().size(), 10u);
    EXPECT_EQ(pruefung::belegteSelbstbefristungen().size(), 40u);
    EXPECT_TRUE(pruefung::wortlautAusnahmen().count(std::string("lsn\x01") +
                                                    "Haushaltsbegleitgesetz 2017/2018 – HBG 2017/2018"));
    EXPECT_TRUE(pruefung::wortlautAusnahmen().count(std::string("\x01") + "EinigVtr"));
    const auto ltgo = pruefung::aufgehobenLautBeleg().at(std::string("lsl\x01") + "LTGO SL 2023");
    EXPECT_NE(ltgo.find("recht.saarland.de"), std::string::npos);
    // The predicates fold the whole key.
    EXPECT_TRUE(pruefung::giltTrotzAufhebungsvermerk("LBE", "zabb"));
    EXPECT_FALSE(pruefung::giltTrotzAufhebungsvermerk("", "ZABB"));
    EXPECT_TRUE(pruefung::geprueftAbgelaufen("lnw", "oebvermingko nrw"));
    EXPECT_TRUE(pruefung::geprueftAbgelaufen("lth", "BBiG§43/HwO§36V TH"));
    EXPECT_FALSE(pruefung::geprueftAbgelaufen("lnw", "BGB"));
}

TEST_F(SelbstBefristet, OhneBefundKeine) {
    EXPECT_EQ(pruefen(), keine());
    norm("", "BGB", "Wer vorsätzlich oder fahrlässig …");
    stand("", "BGB", "Stand", "Neugefasst durch Bek. v. 2.1.2002");
    EXPECT_EQ(pruefen(), keine());
}

TEST_F(SelbstBefristet, ZaehltJeQuelleUndZeigtBeispiele) {
    norm("", "AbcV", "Diese Verordnung tritt am 31. Dezember 2019 außer Kraft.");
    for (const char* gesetz : {"X1", "X2"}) {
        norm("lnw", gesetz,
             "Dieses Gesetz tritt am Tage nach der Verkündung in Kraft. Es tritt am 30. Juni 2015 außer Kraft.");
    }
    // Sources are listed with the larger count first, examples by key. A federal key starts with
    // the separator byte and so sorts before lnw, which puts AbcV first although lnw leads the
    // counts.
    EXPECT_EQ(pruefen(), gefunden("3 Gesetze nennen ein vergangenes eigenes Ende (lnw 2, Bund 1), z. B. AbcV (bis "
                                  "2019-12-31), X1 (bis 2015-06-30), X2 (bis 2015-06-30)"));
}

// An end dated today is not yet past when it comes from the wording or from a formula in a note of
// another type, but a repeal note of type Aufh counts from that very day. For the wording,
// yesterday is the first date that counts.
TEST_F(SelbstBefristet, HeuteZaehltNurBeimAufhebungsvermerk) {
    norm("", "Heute", "Diese Verordnung tritt am 15. Juni 2024 außer Kraft.");
    stand("", "Formel", "Sonst", "Die V tritt gem. § 5 am 15.06.2024 außer Kraft.");
    EXPECT_EQ(pruefen(), keine());
    norm("", "Gestern", "Diese Verordnung tritt am 14. Juni 2024 außer Kraft.");
    stand("", "Vermerk", "Aufh", "außer Kraft seit 15.6.2024");
    EXPECT_EQ(pruefen(), gefunden("2 Gesetze nennen ein vergangenes eigenes Ende (Bund 2), z. B. Gestern (bis "
                                  "2024-06-14), Vermerk (bis 2024-06-15)"));
}

// A note about an extension, found regardless of case, cancels the end given by a formula in
// another note of the same law. It does not cancel a repeal note. An end at the close of
// 31.12.2020 is reported as the following day, 2021-01-01.
TEST_F(SelbstBefristet, VerlaengerteFormelZaehltNichtDerVermerkSchon) {
    stand("", "A", "Sonst", "Die V tritt gem. § 5 am 31.12.2020 außer Kraft.");
    stand("", "A", "Sonst", "Geltung VERLÄNGERT durch V v. 1.1.2020");
    EXPECT_EQ(pruefen(), keine());
    stand("", "A", "Aufh", "aufgeh. durch Art. 2 V v. 3.3.2020 mit Ablauf des 31.12.2020");
    EXPECT_EQ(pruefen(), gefunden("1 Gesetze nennen ein vergangenes eigenes Ende (Bund 1), z. B. A (bis 2021-01-01)"));
}

TEST_F(SelbstBefristet, AusnahmenUndBelege) {
    // A documented exception is never entered from its wording or a status formula …
    norm("", "PreisG", "Dieses Gesetz tritt am 31. Dezember 1948 außer Kraft.");
    stand("", "preisg", "Sonst", "Das G tritt gem. § 16 am 31.12.1948 außer Kraft.");
    // … and a law whose repeal note does not repeal it is not entered from that note.
    stand("lbe", "ZABB", "Aufh", "aufgeh. durch StV v. 16.9.2025 mWv 1.1.2024");
    EXPECT_EQ(pruefen(), keine());
    // This law is listed as repealed, so having a norm in the library is enough, and the message
    // gives no date.
    norm("lhb", "BremWoBeGPersV", "Text");
    EXPECT_EQ(pruefen(), gefunden("1 Gesetze nennen ein vergangenes eigenes Ende (lhb 1), z. B. BremWoBeGPersV "
                                  "(aufgehoben, belegt)"));
    // The exception for PreisG covers its wording and formulas, not a repeal note, so the law is
    // now reported.
    stand("", "PreisG", "Aufh", "aufgeh. durch Art. 1 G v. 1.1.2000 mWv 1.2.2000");
    // Of the two dates only the one in March 2024 is past. It is reported, and it replaces the
    // remark without a date.
    norm("lhb", "BremWoBeGPersV",
         "Diese Verordnung tritt am 1. April 2025 außer Kraft. Dieses Gesetz tritt am 31. "
         "März 2024 außer Kraft.");
    EXPECT_EQ(pruefen(), gefunden("2 Gesetze nennen ein vergangenes eigenes Ende (Bund 1, lhb 1), z. B. PreisG (bis "
                                  "2000-02-01), BremWoBeGPersV (bis 2024-03-31)"));
}

// G10 to G19 belong to lnw, G20 and G21 to the federation. The five examples are the smallest
// keys, so the two federal laws come first and only three of the ten others follow.
TEST_F(SelbstBefristet, HoechstensFuenfBeispieleMitDenKleinstenSchluesseln) {
    for (int i = 10; i < 22; ++i) {
        norm(i < 20 ? "lnw" : "", "G" + std::to_string(i), "Diese Verordnung tritt am 1. Mai 2001 außer Kraft.");
    }
    EXPECT_EQ(pruefen(), gefunden("12 Gesetze nennen ein vergangenes eigenes Ende (lnw 10, Bund 2), z. B. G20 (bis "
                                  "2001-05-01), G21 (bis 2001-05-01), G10 (bis 2001-05-01), G11 (bis 2001-05-01), G12 "
                                  "(bis 2001-05-01)"));
}

TEST_F(SelbstBefristet, SpaeteresDatumBleibt) {
    norm("", "A", "Diese Verordnung tritt am 1. Mai 2001 außer Kraft.");
    // The latest date sits in the middle row, so taking simply the first or the last row would
    // give a wrong answer.
    norm("", "A", "Diese Verordnung tritt am 1. Mai 2003 außer Kraft.");
    norm("", "A", "Diese Verordnung tritt am 1. Mai 2002 außer Kraft.");
    EXPECT_EQ(pruefen(), gefunden("1 Gesetze nennen ein vergangenes eigenes Ende (Bund 1), z. B. A (bis 2003-05-01)"));
}

// A missing table counts as having no rows, so the other one is still evaluated. Any other read
// error has to yield a finding that is not in order, with the SQLite message attached.
TEST_F(SelbstBefristet, FehlendeTabelleKeineAndereStoerungNichtLesbar) {
    db.exec("DROP TABLE gesetz_stand");
    norm("", "AbcV", "Diese Verordnung tritt am 31. Dezember 2019 außer Kraft.");
    EXPECT_EQ(pruefen(),
              gefunden("1 Gesetze nennen ein vergangenes eigenes Ende (Bund 1), z. B. AbcV (bis 2019-12-31)"));
    db.exec("DROP TABLE normen");
    EXPECT_EQ(pruefen(), keine());
    // A table that exists but cannot be read is no reason to call the library in order.
    db.exec("CREATE TABLE normen (quelle TEXT)");
    const auto befund = pruefen();
    EXPECT_FALSE(befund.inOrdnung);
    EXPECT_EQ(befund.meldung.rfind("nicht lesbar: ", 0), 0u) << befund.meldung;
    EXPECT_NE(befund.meldung.find("no such column"), std::string::npos) << befund.meldung;
}

// Only a note of type Aufh counts, and not if it repeals the law just in part ("soweit"), if the
// law is a listed exception or if the fourth argument is true.
TEST(AufgehobenLautVermerk, JeGesetz) {
    using Stand = std::vector<std::pair<std::string, std::string>>;
    EXPECT_TRUE(pruefung::aufgehobenLautVermerk("", "A", {{"Aufh", "aufgeh. m. W. v. 1.1.2021"}}, false, heute));
    EXPECT_FALSE(pruefung::aufgehobenLautVermerk("", "A", {{"Aufh", "aufgeh. m. W. v. 1.1.2021"}}, true, heute));
    EXPECT_FALSE(pruefung::aufgehobenLautVermerk("", "A", {{"Sonst", "aufgeh. m. W. v. 1.1.2021"}}, false, heute));
    EXPECT_FALSE(pruefung::aufgehobenLautVermerk("lbe", "zabb", {{"Aufh", "aufgeh. durch StV"}}, false, heute));
    EXPECT_FALSE(pruefung::aufgehobenLautVermerk("", "A", {{"Aufh", "aufgeh. durch Art. 1, soweit …"}}, false, heute));
    // One note that has taken effect is enough, even behind one that lies in the future; the date
    // equals heute and already counts.
    const Stand spaeterDannFrueher{{"Aufh", "außer Kraft seit 1.1.2030"}, {"Aufh", "außer Kraft seit 15.6.2024"}};
    EXPECT_TRUE(pruefung::aufgehobenLautVermerk("", "A", spaeterDannFrueher, false, heute));
    EXPECT_FALSE(pruefung::aufgehobenLautVermerk("", "A", {{"Aufh", "außer Kraft seit 16.6.2024"}}, false, heute));
    EXPECT_FALSE(pruefung::aufgehobenLautVermerk("", "A", {}, false, heute));
}

TEST(BefristungBeschreiben, MitUndOhneDatum) {
    // The source before the separator byte is dropped from the output; an empty date selects the
    // wording for documented repeals.
    EXPECT_EQ(pruefung::befristungBeschreiben(std::string("lnw\x01") + "X1", "2015-06-30"), "X1 (bis 2015-06-30)");
    EXPECT_EQ(pruefung::befristungBeschreiben(std::string("\x01") + "AbcV", ""), "AbcV (aufgehoben, belegt)");
}

}  // namespace
