/*
 * Drives the background pass that copies norms from a library database into the index file, and
 * checks it from outside through the index, the stored settings and the captured log. The pure
 * helpers for identifiers, titles and pages are tested directly on small databases. Tests of
 * passes switch the feature on in the settings, start a pass and wait for its end before they look
 * at the results. To meet a pass midway, a hook called before each page blocks it at a chosen pass
 * number and id until the test frees it. The hook has to be set before the object under test is
 * built.
 */
#include "suchindex/spotlightbestand.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <chrono>
#include <condition_variable>
#include <mutex>

#include "basis/sqlite.h"
#include "suchindex/desktopsuche.h"
#include "suchindex/indexdatei.h"
#include "suchindex_hilfe.h"
#include "testhilfe/echte_bibliothek.h"
#include "testhilfe/temporaerer_ordner.h"
#include "testhilfe/testbibliothek.h"
#include "testhilfe/verdorbene_datei.h"

namespace {

using Bestand = suchindex::Spotlightbestand;
using suchindex::Eintrag;
using suchindex::Indexdatei;
using testhilfe::NormZeile;

// Without a second argument the build time is the epoch, so two states made this way differ by
// version alone.
library::BibliothekStand standVon(const std::string& version, basis::Zeitpunkt gebaut = {}) {
    library::BibliothekStand stand;
    stand.version = version;
    stand.gebaut = gebaut;
    return stand;
}

// The fixture bears the same name as the class under test, which is why the tests reach that class
// through the alias `Bestand`.
class Spotlightbestand : public ::testing::Test {
protected:
    // Passes run under another application name write nothing, so the name is set before each
    // test; this also undoes the change made by tests that switch to "Werkzeug".
    void SetUp() override { QCoreApplication::setApplicationName(QStringLiteral("Tessaluma")); }

    // Built at the first call, which leaves a test time to set `vorSeite`. After
    // `bestand_.reset()` the next call builds a new object, which plays the part of a new launch:
    // its passes count from 1 again, while settings and index file stay.
    Bestand& bestand() {
        if (!bestand_) bestand_ = std::make_unique<Bestand>(Bestand::Umgebung{vorgaben, indexPfad, vorSeite});
        return *bestand_;
    }
    // `aktualisieren` returns while the pass may still be running; `warten` makes index, settings
    // and log ready to be checked.
    void einmal(const std::string& bibliothek, std::optional<library::BibliothekStand> stand = std::nullopt) {
        bestand().aktualisieren(bibliothek, std::move(stand));
        bestand().warten();
    }
    // Opens the file anew at each call, so the tests see what a pass has left on disk. A missing
    // file is created, hence a count of 0 is also what a lost index would show.
    std::unique_ptr<Indexdatei> index() { return Indexdatei::oeffnen(indexPfad); }
    std::size_t angemeldet() { return index()->anzahl(); }

    testhilfe::TemporaererOrdner ordner;
    // The folder "daten" does not exist at first; the first opening of the index has to create it.
    std::filesystem::path indexPfad = ordner.pfad() / "daten" / "suchindex.sqlite3";
    basis::SpeicherVorgaben vorgaben;
    // Receives the number of the pass and the id after which the next page starts, 0 for the first
    // page. Left empty, nothing is called.
    std::function<void(std::uint64_t, std::int64_t)> vorSeite;
    suchindex::Mitschnitt mitschnitt;
    // Declared last and therefore destroyed first, while the settings, the log capture, the hook
    // and the folder that a pass may use still exist.
    std::unique_ptr<Bestand> bestand_;
};

// The third bar ends the splitting: in "norm||GG|1|2" the rest, "1|2", is the paragraph as a
// whole. The source may be empty, the paragraph may not, and the leading "norm" is matched with
// its case.
TEST_F(Spotlightbestand, IdentifiersSplitOnlyWhenTheyNameANormAndAreBuiltBack) {
    const struct {
        const char* kennung;
        std::optional<Bestand::Kennungsteile> teile;
    } faelle[] = {
        {"norm||BGB|823", Bestand::Kennungsteile{"", "BGB", "823"}},
        {"norm|lby|BayDSG|5", Bestand::Kennungsteile{"lby", "BayDSG", "5"}},
        {"norm||GG|1|2", Bestand::Kennungsteile{"", "GG", "1|2"}},
        {"norm||BGB|", std::nullopt},
        {"norm||BGB", std::nullopt},
        {"Norm||BGB|823", std::nullopt},
        {"x|a|b|c", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.kennung);
        EXPECT_EQ(Bestand::zerlegeKennung(f.kennung), f.teile);
    }
    EXPECT_EQ(Bestand::kennung("", "BGB", "823"), "norm||BGB|823");
    EXPECT_EQ(Bestand::kennung("lby", "BayDSG", "5"), "norm|lby|BayDSG|5");
}

// What counts is the beginning: a digit, "Anlage" or "Anhang", with case respected. "Art. 1"
// therefore fails although it contains a number, and so does "anlage 2".
TEST_F(Spotlightbestand, OnlyNumberedDesignationsAndAnnexesAreNorms) {
    for (const char* ja : {"823", "1a", "Anlage 2", "Anhang III"}) EXPECT_TRUE(Bestand::istNorm(ja)) << ja;
    for (const char* nein : {"", "Präambel", "Eingangsformel", "Schlussformel", "Art. 1", "anlage 2"})
        EXPECT_FALSE(Bestand::istNorm(nein)) << nein;
}

TEST_F(Spotlightbestand, StandKeysNameVersionAndBuildSecond) {
    // 999 ms past the second: the key must cut down to 1772323200, not round up to 1772323201.
    const auto stand = standVon("2026.03", basis::Zeitpunkt(std::chrono::milliseconds(1772323200999)));
    EXPECT_EQ(Bestand::standSchluessel(stand), "2026.03|1772323200");
    EXPECT_EQ(Bestand::standSchluessel(std::nullopt), "ohne Stand");
}

// The rows get the ids 1 to 9 in the order they are added, and the titles are expected in that
// order.
TEST_F(Spotlightbestand, TitlesCarryTheSignOfTheirJurisdictionAndTheLand) {
    testhilfe::Testbibliothek b;
    b.norm({.gesetz = "BGB",
            .paragraph = "823",
            .titel = "Schadensersatzpflicht",
            .gesetzLang = "Bürgerliches Gesetzbuch"})
        .norm({.gesetz = "BGB", .paragraph = "12"})
        .norm({.gesetz = "BayDSG", .paragraph = "5", .quelle = "lby", .titel = "…"})
        .norm({.gesetz = "BayVerf", .paragraph = "7", .quelle = "lby"})
        .norm({.gesetz = "DSGVO", .paragraph = "6", .quelle = "eu", .titel = "Rechtmäßigkeit der Verarbeitung"})
        .norm({.gesetz = "EMRK", .paragraph = "8", .quelle = "coe"})
        .norm({.gesetz = "GG", .paragraph = "1"})
        .norm({.gesetz = "BGB", .paragraph = "Anlage 1"})
        .norm({.gesetz = "BGB", .paragraph = "Eingangsformel"})
        .gliederung({.gesetz = "GG", .reihenfolge = 1, .art = "norm", .bezeichnung = "Art 1", .paragraph = "1"})
        .gliederung({.gesetz = "BayVerf", .quelle = "lby", .reihenfolge = 1, .art = "norm", .bezeichnung = "Art 1"});
    // GG and BayVerf both have an outline entry "Art 1", but BayVerf belongs to the source "lby"
    // and stays out of the set. Its title below accordingly keeps "§", while DSGVO and EMRK get
    // "Art." without being in the set.
    const auto artikel = Bestand::artikelGesetze(b.db());
    EXPECT_EQ(artikel, std::set<std::string>{"GG"});
    const auto seite = Bestand::seite(b.db(), 0, Bestand::seitengroesse, artikel);
    ASSERT_TRUE(seite);
    // Row 9, the "Eingangsformel", yields no entry but still counts as read; otherwise the next
    // page would start by reading it again.
    EXPECT_EQ(seite->letzte, 9);
    std::vector<std::string> titel;
    for (const auto& e : seite->eintraege) titel.push_back(e.titel);
    EXPECT_EQ(titel,
              (std::vector<std::string>{"§ 823 BGB – Schadensersatzpflicht", "§ 12 BGB", "§ 5 BayDSG – … · Bayern",
                                        "§ 7 BayVerf · Bayern", "Art. 6 DSGVO – Rechtmäßigkeit der Verarbeitung",
                                        "Art. 8 EMRK", "Art. 1 GG", "Anlage 1 BGB"}));
    EXPECT_EQ(seite->eintraege[0], (Eintrag{"norm||BGB|823", titel[0], "Bürgerliches Gesetzbuch"}));
    EXPECT_EQ(seite->eintraege[2].kennung, "norm|lby|BayDSG|5");
    // This norm was added without a long name of its law, which gives an empty description instead
    // of dropping the entry.
    EXPECT_EQ(seite->eintraege[1].beschreibung, "");
}

TEST_F(Spotlightbestand, MissingTextsGiveEmptyTextsAndMissingKeysSkipTheRow) {
    const auto pfad = ordner.datei("lose.sqlite3");
    {
        auto db = basis::oeffne(pfad, basis::Zugriff::anlegen);
        // Columns without types or NOT NULL, so that the rows below can hold NULL in any of them
        // except the id.
        db->exec("CREATE TABLE normen (id INTEGER PRIMARY KEY, quelle, gesetz, paragraph, titel, gesetz_lang)");
        db->exec("CREATE TABLE gliederung (gesetz, quelle, bezeichnung)");
        // Row 1 lacks only texts and stays. Rows 2, 3 and 4 lack source, law and paragraph in
        // turn, and without one of these no identifier can be built. The gap up to id 7 shows that
        // pages follow ids, not row counts.
        db->exec(
            "INSERT INTO normen VALUES (1, '', 'BGB', '1', NULL, NULL), (2, NULL, 'BGB', '2', 't', 'l'),"
            " (3, '', NULL, '3', 't', 'l'), (4, '', 'BGB', NULL, 't', 'l'), (7, '', 'BGB', '7', 'Titel', 'Lang')");
        // Would make its law one cited by articles, were the law not NULL.
        db->exec("INSERT INTO gliederung VALUES (NULL, '', 'Art 1')");
    }
    auto db = basis::oeffne(pfad, basis::Zugriff::lesen);
    EXPECT_TRUE(Bestand::artikelGesetze(*db).empty());
    const auto seite = Bestand::seite(*db, 0, 10, {});
    ASSERT_TRUE(seite);
    EXPECT_EQ(seite->eintraege,
              (std::vector<Eintrag>{{"norm||BGB|1", "§ 1 BGB", ""}, {"norm||BGB|7", "§ 7 BGB – Titel", "Lang"}}));
    EXPECT_EQ(seite->letzte, 7);
    // No page at all means the end of the table. That differs from a page with an empty list,
    // after which the pass has to go on.
    EXPECT_FALSE(Bestand::seite(*db, 7, 10, {}));
}

// Holds the pass of a given number before a given page until the test lets it go.
class Schranke {
public:
    // Runs on the thread of the pass. The page is noted before the comparison, so `seiten()` also
    // lists pages that are not held. While waiting, the mutex is released, which lets `abwarten`
    // and `freigeben` in; since the wait tests `frei_`, a release that comes early is not lost.
    void anhalten(std::uint64_t lauf, std::int64_t nach) {
        std::unique_lock sperre(m_);
        seiten_.emplace_back(lauf, nach);
        if (lauf != haltLauf_ || nach != haltNach_) return;
        erreicht_ = true;
        cv_.notify_all();
        cv_.wait(sperre, [&] { return frei_; });
    }
    // Takes no lock, so it has to be called before the pass that uses this barrier is started.
    void haltBei(std::uint64_t lauf, std::int64_t nach) {
        haltLauf_ = lauf;
        haltNach_ = nach;
    }
    // The limit turns a pass that does not reach the chosen page into a failed test instead of an
    // endless wait.
    void abwarten() {
        std::unique_lock sperre(m_);
        ASSERT_TRUE(cv_.wait_for(sperre, std::chrono::seconds(30), [&] { return erreicht_; }));
    }
    void freigeben() {
        std::lock_guard sperre(m_);
        // Stays true, so one barrier stops a pass once; later pages, even with the same numbers,
        // run through.
        frei_ = true;
        cv_.notify_all();
    }
    // Returns a copy made under the lock, as a pass may still be appending.
    std::vector<std::pair<std::uint64_t, std::int64_t>> seiten() {
        std::lock_guard sperre(m_);
        return seiten_;
    }

private:
    std::mutex m_;
    std::condition_variable cv_;
    // Match no page until `haltBei` is called: passes count from 1 and the first page comes after
    // id 0.
    std::uint64_t haltLauf_ = 0;
    std::int64_t haltNach_ = -1;
    bool erreicht_ = false;
    bool frei_ = false;
    std::vector<std::pair<std::uint64_t, std::int64_t>> seiten_;
};

// 4,500 norms: the first 2,000 are no norms to register, the rest are.
class VieleNormen : public Spotlightbestand {
protected:
    void SetUp() override {
        Spotlightbestand::SetUp();
        // One transaction around the 4,500 inserts spares a commit for each of them.
        SQLite::Transaction t(bibliothek.db());
        // Ids and `i` run alike, so the paragraph of a registered norm equals its id. Ids 2001 to
        // 4500 are left to register, 2,500 in number.
        for (int i = 1; i <= 4500; ++i)
            bibliothek.norm({.gesetz = "BGB", .paragraph = i <= 2000 ? "Präambel" : std::to_string(i)});
        t.commit();
        vorgaben.setzen(Bestand::schalterSchluessel, true);
    }
    // The first pass of a new object over `pfad`, for a new library state, held before its page
    // after id 2,000 until the test frees `schranke`.
    void anhalten(Schranke& schranke, const std::string& pfad) {
        schranke.haltBei(1, 2000);
        vorSeite = [&schranke](std::uint64_t lauf, std::int64_t nach) { schranke.anhalten(lauf, nach); };
        // Drops the object built with the earlier hook; the next line builds one that gets the new
        // hook and counts its passes from 1.
        bestand_.reset();
        // The key of this state differs from "ohne Stand", which the earlier pass stored; with the
        // same key the pass would leave the index as it is and reach no page.
        bestand().aktualisieren(pfad, standVon("neu"));
        schranke.abwarten();
    }

    testhilfe::Testbibliothek bibliothek;
};

TEST_F(VieleNormen, PagesOf2000ByIdGoOnAfterAPageWithoutNorms) {
    auto db = basis::oeffne(bibliothek.pfad(), basis::Zugriff::lesen);
    const auto erste = Bestand::seite(*db, 0, Bestand::seitengroesse, {});
    ASSERT_TRUE(erste);
    // The first page is full but has nothing to register. A pass that took an empty list for the
    // end would stop here with 0 norms.
    EXPECT_TRUE(erste->eintraege.empty());
    EXPECT_EQ(erste->letzte, 2000);

    std::vector<std::int64_t> seiten;
    // The vector needs no lock, because `einmal` waits for the pass before the test reads it.
    vorSeite = [&](std::uint64_t, std::int64_t nach) { seiten.push_back(nach); };
    einmal(bibliothek.pfad());
    // Pages cover ids 1 to 2000, 2001 to 4000 and 4001 to 4500; no call with 4500 follows the
    // last, short page.
    EXPECT_EQ(seiten, (std::vector<std::int64_t>{0, 2000, 4000}));
    EXPECT_EQ(angemeldet(), 2500u);
    EXPECT_EQ(mitschnitt.mit("Suchindex: 2500 Normen angemeldet in ").size(), 1u);
    EXPECT_EQ(vorgaben.text(Bestand::bestandSchluessel), "ohne Stand");
    EXPECT_EQ(index()->stand(), "ohne Stand");
}

TEST_F(VieleNormen, ASecondPassStopsTheFirstAtItsNextPageAndStartsAfterIt) {
    Schranke schranke;
    schranke.haltBei(1, 2000);
    vorSeite = [&](std::uint64_t lauf, std::int64_t nach) { schranke.anhalten(lauf, nach); };
    bestand().aktualisieren(bibliothek.pfad(), std::nullopt);
    schranke.abwarten();
    // Called while pass 1 is still held, so the request to stop is there before pass 1 can go on.
    bestand().aktualisieren(bibliothek.pfad(), std::nullopt);
    schranke.freigeben();
    bestand().warten();
    using S = std::pair<std::uint64_t, std::int64_t>;
    // Pass 1 shows up at 2000 because the hook runs before the page; that it lacks {1, 4000}
    // proves the stop. Pass 2 begins at 0 and takes nothing over from it.
    EXPECT_EQ(schranke.seiten(), (std::vector<S>{{1, 0}, {1, 2000}, {2, 0}, {2, 2000}, {2, 4000}}));
    EXPECT_EQ(mitschnitt.mit("Suchindex: 2500 Normen angemeldet").size(), 1u);
    EXPECT_EQ(angemeldet(), 2500u);
}

TEST_F(VieleNormen, WhileAPassWritesTheDesktopSearchAnswersFromTheLastCompleteOne) {
    einmal(bibliothek.pfad());
    ASSERT_EQ(angemeldet(), 2500u);
    testhilfe::Testbibliothek andere;
    {
        SQLite::Transaction t(andere.db());
        // Unlike in the other library, the first page here is full of norms, so the held pass has
        // really written something that a reader must not see.
        for (int i = 1; i <= 4500; ++i) andere.norm({.gesetz = "ZPO", .paragraph = std::to_string(i)});
        t.commit();
    }
    // Held with its first 2,000 norms written and the write lock taken.
    Schranke schranke;
    anhalten(schranke, andere.pfad());
    const suchindex::Desktopsuche suche(indexPfad, {});
    const auto bgb = suche.suchen({"bgb"});
    EXPECT_EQ(bgb.befund, suchindex::Desktopsuche::Befund::beantwortet);
    // 2,500 norms match "bgb", so the answer is cut at the limit.
    EXPECT_EQ(bgb.eintraege.size(), static_cast<std::size_t>(Indexdatei::hoechstTreffer));
    EXPECT_TRUE(suche.suchen({"zpo"}).eintraege.empty());
    EXPECT_TRUE(suche.beschreiben({"norm||ZPO|1"}).eintraege.empty());
    schranke.freigeben();
    bestand().warten();
    // The finished pass has replaced the old content: norms missing from the new library are gone,
    // not merely joined by the new ones.
    EXPECT_TRUE(suche.suchen({"bgb"}).eintraege.empty());
    EXPECT_EQ(suche.beschreiben({"norm||ZPO|1"}).eintraege.size(), 1u);
}

TEST_F(VieleNormen, ACancelledPassLeavesTheLastCompleteOneAndTheKeyAbsent) {
    einmal(bibliothek.pfad());
    Schranke schranke;
    anhalten(schranke, bibliothek.pfad());
    // The next pass cancels the held one and, run by another program, writes nothing itself.
    QCoreApplication::setApplicationName(QStringLiteral("Werkzeug"));
    bestand().aktualisieren(bibliothek.pfad(), standVon("neu"));
    schranke.freigeben();
    bestand().warten();
    EXPECT_EQ(angemeldet(), 2500u);
    EXPECT_EQ(index()->stand(), "ohne Stand");
    // Paragraph 4500 comes from the last page, so the complete earlier content is still
    // searchable.
    EXPECT_EQ(suchindex::Desktopsuche(indexPfad, {}).suchen({"bgb", "4500"}).eintraege.size(), 1u);
    // The launch after it registers anew.
    EXPECT_FALSE(vorgaben.wert(Bestand::bestandSchluessel));
}

TEST_F(VieleNormen, SwitchingOffDuringAPassRemovesEverything) {
    einmal(bibliothek.pfad());
    ASSERT_EQ(angemeldet(), 2500u);
    // A new library state: the next pass registers anew and is held at its second page.
    Schranke schranke;
    // The barrier waits for pass 2: the first call below is pass 1 with the unchanged state, the
    // second is pass 2 with the new one.
    schranke.haltBei(2, 2000);
    vorSeite = [&](std::uint64_t lauf, std::int64_t nach) { schranke.anhalten(lauf, nach); };
    bestand_.reset();
    bestand().aktualisieren(bibliothek.pfad(), std::nullopt);
    bestand().aktualisieren(bibliothek.pfad(), standVon("neu"));
    schranke.abwarten();
    // Changed while pass 2 is held; the call after it starts the pass that stops pass 2 and clears
    // the index.
    vorgaben.setzen(Bestand::schalterSchluessel, false);
    bestand().aktualisieren(bibliothek.pfad(), std::nullopt);
    schranke.freigeben();
    bestand().warten();
    EXPECT_EQ(angemeldet(), 0u);
    EXPECT_FALSE(vorgaben.wert(Bestand::bestandSchluessel));
    // The index loses its own stand as well, so an emptied file cannot pass for a complete one
    // later.
    EXPECT_FALSE(index()->stand());
    EXPECT_EQ(mitschnitt.mit("Suchindex: Normen abgemeldet").size(), 1u);
    EXPECT_EQ(mitschnitt.mit("Suchindex: 2500 Normen").size(), 1u) << "only the very first pass completed";
}

TEST_F(Spotlightbestand, AnEmptyLibraryStoresItsKeyWithNoNorms) {
    testhilfe::Testbibliothek leer;
    vorgaben.setzen(Bestand::schalterSchluessel, true);
    einmal(leer.pfad());
    // The trailing "0." also pins the duration: it has to stay below one second.
    EXPECT_EQ(mitschnitt.mit("Suchindex: 0 Normen angemeldet in 0.").size(), 1u);
    EXPECT_EQ(vorgaben.text(Bestand::bestandSchluessel), "ohne Stand");
}

TEST_F(Spotlightbestand, TheRealLibraryIsRegisteredOnceAndFoundByWordBeginnings) {
    const auto& pfad = testhilfe::echteBibliothek();
    standVon("2026.03", basis::Zeitpunkt(std::chrono::seconds(1772323200))).schreiben(pfad);
    const auto stand = library::BibliothekStand::laden(pfad);
    std::int64_t normen = 0;
    {
        auto db = basis::oeffne(pfad, basis::Zugriff::lesen);
        // Restates in SQL the rule of `istNorm`, as a count independent of the code under test.
        // GLOB respects case, as that rule does.
        SQLite::Statement z(*db,
                            "SELECT count(*) FROM normen WHERE paragraph GLOB '[0-9]*' OR paragraph GLOB 'Anlage*'"
                            " OR paragraph GLOB 'Anhang*'");
        z.executeStep();
        normen = z.getColumn(0).getInt64();
    }
    // Guards against a nearly empty library, with which the comparisons below would prove little.
    ASSERT_GT(normen, 1000);
    vorgaben.setzen(Bestand::schalterSchluessel, true);
    einmal(pfad, stand);
    EXPECT_EQ(angemeldet(), static_cast<std::size_t>(normen));
    EXPECT_EQ(mitschnitt.mit("Suchindex: " + std::to_string(normen) + " Normen angemeldet in ").size(), 1u);
    // Cuts the last log line off before " s (", since the duration in front of it varies from run
    // to run.
    EXPECT_EQ(mitschnitt.zeilen().back().substr(mitschnitt.zeilen().back().find(" s (")),
              " s (Bestand 2026.03|1772323200)");
    EXPECT_EQ(vorgaben.text(Bestand::bestandSchluessel), "2026.03|1772323200");

    const auto treffer = index()->suchen({"823", "bgb"});
    ASSERT_FALSE(treffer.empty());
    EXPECT_EQ(treffer.front(),
              (Eintrag{"norm||BGB|823", "§ 823 BGB – Schadensersatzpflicht", "Bürgerliches Gesetzbuch"}));
    // The unknown identifier is left out of the answer and does not spoil the known one.
    const auto gg = index()->nachKennungen({"norm||GG|1", "norm||XY|1"});
    ASSERT_EQ(gg.size(), 1u);
    // `rfind` with position 0 tests the beginning only, so a heading may follow.
    EXPECT_EQ(gg.front().titel.rfind("Art. 1 GG", 0), 0u) << gg.front().titel;
    EXPECT_TRUE(index()->suchen({"chadensersatz", "bgb"}).empty()) << "a term begins a word";

    // The next launch finds the index complete and leaves it as it is.
    const auto vorher = std::filesystem::last_write_time(indexPfad);
    // A new object has no memory of the last pass; it can learn that the index is complete only
    // from what is stored.
    bestand_.reset();
    einmal(pfad, stand);
    EXPECT_EQ(mitschnitt.mit("Suchindex: Index passt zum Bestand 2026.03|1772323200").size(), 1u);
    // Still the one line from the first registration, so nothing was registered a second time.
    EXPECT_EQ(mitschnitt.mit("Suchindex: " + std::to_string(normen)).size(), 1u);
    EXPECT_EQ(std::filesystem::last_write_time(indexPfad), vorher);

    vorgaben.setzen(Bestand::schalterSchluessel, false);
    einmal(pfad, stand);
    EXPECT_EQ(angemeldet(), 0u);
    EXPECT_FALSE(vorgaben.wert(Bestand::bestandSchluessel));
    EXPECT_EQ(mitschnitt.zeilen().back(), "Suchindex: Normen abgemeldet");
}

TEST_F(Spotlightbestand, AFailingLibraryLeavesTheKeyAbsentAndTheNextPassRegistersAll) {
    testhilfe::Testbibliothek b;
    {
        SQLite::Transaction t(b.db());
        for (int i = 1; i <= 3000; ++i) b.norm({.gesetz = "BGB", .paragraph = std::to_string(i)});
        t.commit();
    }
    vorgaben.setzen(Bestand::schalterSchluessel, true);
    // No file of this name was created, so this pass fails before it can read a page.
    einmal(ordner.datei("fehlt.sqlite3"));
    EXPECT_EQ(mitschnitt.mit("Suchindex: Anmelden fehlgeschlagen: ").size(), 1u);
    EXPECT_FALSE(vorgaben.wert(Bestand::bestandSchluessel));

    // Row 2500 cannot be read: abs() of the smallest integer overflows while the row is stepped.
    b.db().exec("ALTER TABLE normen RENAME TO alle");
    // Adding and subtracting `id` leaves the value at -9223372036854775808 but ties it to the row.
    // Row 2500 lies on the second page, so the failure comes after 2,000 norms have been read. The
    // other rows keep their source.
    b.db().exec(
        "CREATE VIEW normen AS SELECT id, CASE WHEN id = 2500 THEN abs(-9223372036854775807 - 1 + id - id) ELSE quelle "
        "END"
        " AS quelle, gesetz, paragraph, titel, gesetz_lang FROM alle");
    einmal(b.pfad());
    // The capture spans the whole test: one failure from the missing file, one from the view.
    EXPECT_EQ(mitschnitt.mit("Suchindex: Anmelden fehlgeschlagen: ").size(), 2u);
    EXPECT_FALSE(vorgaben.wert(Bestand::bestandSchluessel));
    EXPECT_FALSE(index()->stand());

    // The view has to go first, because it occupies the name the table gets back.
    b.db().exec("DROP VIEW normen");
    b.db().exec("ALTER TABLE alle RENAME TO normen");
    einmal(b.pfad());
    EXPECT_EQ(angemeldet(), 3000u);
    EXPECT_EQ(vorgaben.text(Bestand::bestandSchluessel), "ohne Stand");
}

TEST_F(Spotlightbestand, ALostOrDamagedIndexIsRegisteredAgain) {
    testhilfe::Testbibliothek b;
    b.norm({.gesetz = "BGB", .paragraph = "823"}).norm({.gesetz = "BGB", .paragraph = "826"});
    vorgaben.setzen(Bestand::schalterSchluessel, true);
    // Three ways to lose the content while the stored key remains: file gone, file emptied, file
    // unreadable.
    const std::function<void()> verluste[] = {
        [&] { std::filesystem::remove(indexPfad); },
        [&] { index()->leeren(); },
        [&] { testhilfe::VerdorbeneDatei{indexPfad}; },
    };
    einmal(b.pfad());
    for (std::size_t i = 0; i < std::size(verluste); ++i) {
        SCOPED_TRACE(i);
        // The key still claims that everything is registered, so a pass trusting it alone would do
        // nothing; it has to look at the index too.
        ASSERT_EQ(vorgaben.text(Bestand::bestandSchluessel), "ohne Stand");
        verluste[i]();
        einmal(b.pfad());
        // The first pass logged one such line and each loss adds one: 2 after the first, 4 after
        // the third.
        EXPECT_EQ(mitschnitt.mit("Suchindex: 2 Normen angemeldet").size(), i + 2);
        EXPECT_EQ(angemeldet(), 2u);
    }
    // Making the index anew must leave the library file in place.
    EXPECT_TRUE(std::filesystem::exists(b.pfad()));
}

TEST_F(Spotlightbestand, AnotherProgramNeitherAddsNorRemovesNorLogs) {
    testhilfe::Testbibliothek b;
    b.norm({.gesetz = "BGB", .paragraph = "823"});
    vorgaben.setzen(Bestand::schalterSchluessel, true);
    einmal(b.pfad());
    ASSERT_EQ(angemeldet(), 1u);
    const auto zeilen = mitschnitt.zeilen().size();
    // The object was built and used under the other name, so this also shows that the name is
    // looked at anew for later passes.
    QCoreApplication::setApplicationName(QStringLiteral("Werkzeug"));
    // Under the right name this would empty the index.
    vorgaben.setzen(Bestand::schalterSchluessel, false);
    einmal(b.pfad());
    vorgaben.setzen(Bestand::schalterSchluessel, true);
    // With the switch on, no key and a missing library, the right program would try to register
    // and log a failure; here the log must not grow.
    vorgaben.entfernen(Bestand::bestandSchluessel);
    einmal(ordner.datei("fehlt.sqlite3"));
    EXPECT_EQ(mitschnitt.zeilen().size(), zeilen);
    EXPECT_EQ(angemeldet(), 1u);
}

TEST_F(Spotlightbestand, AnIndexThatCannotBeOpenedIsNotAvailable) {
    std::filesystem::create_directories(indexPfad);  // a folder where the file belongs
    testhilfe::Testbibliothek b;
    vorgaben.setzen(Bestand::schalterSchluessel, true);
    einmal(b.pfad());
    // A message of its own, distinct from the "fehlgeschlagen" of a library that cannot be read.
    EXPECT_EQ(mitschnitt.mit("Suchindex: Anmelden auf diesem Rechner nicht verfuegbar").size(), 1u);
    EXPECT_FALSE(vorgaben.wert(Bestand::bestandSchluessel));
}

TEST_F(Spotlightbestand, SearchTermsFromOutsideFindOrFindNothingButNeverFail) {
    auto i = index();
    i->eintragen({{"norm||BGB|823", "§ 823 BGB – Schadensersatzpflicht", "Bürgerliches Gesetzbuch"},
                  {"norm||BGB|826", "§ 826 BGB – Sittenwidrige vorsätzliche Schädigung", "Bürgerliches Gesetzbuch"}});
    // Terms are joined by AND and match the beginnings of words, without regard to case or
    // accents: "schad" finds both "Schadensersatzpflicht" and "Schädigung". Quotes, "*", "OR",
    // "NEAR(" and "titel:" must act as plain text, not as query syntax. If no usable term remains,
    // the answer is empty rather than the whole index. Strings with a NUL byte are given their
    // length, 5 for "823", NUL and a quote, as they would otherwise end at the NUL.
    const struct {
        std::vector<std::string> begriffe;
        std::vector<std::string> kennungen;
    } faelle[] = {
        {{"823", "bgb"}, {"norm||BGB|823"}},
        {{"82"}, {"norm||BGB|823", "norm||BGB|826"}},
        {{"burgerl", "schad"}, {"norm||BGB|823", "norm||BGB|826"}},
        // A term without a letter or digit is no word of any item and is left out.
        {{"§", "823", "BGB"}, {"norm||BGB|823"}},
        {{"§§", "823", "–", "bgb"}, {"norm||BGB|823"}},
        {{"§823", "BGB"}, {"norm||BGB|823"}},
        {{"§"}, {}},
        {{"§", "–", "..."}, {}},
        {{"\""}, {}},
        {{"*"}, {}},
        {{"bgb OR 1"}, {}},
        {{"bgb", "OR", "1"}, {}},
        {{"NEAR("}, {}},
        {{"823\""}, {"norm||BGB|823"}},
        {{std::string(500, 'a')}, {}},
        {{"\xff\xfe", "bgb"}, {"norm||BGB|823", "norm||BGB|826"}},
        {{"sch\xc3", "823"}, {"norm||BGB|823"}},
        {{"titel:823"}, {}},
        {{std::string("823\0\"", 5)}, {"norm||BGB|823"}},
        {{std::string("\0", 1), "bgb"}, {"norm||BGB|823", "norm||BGB|826"}},
        {{std::string("\0", 1)}, {}},
        {{}, {}},
    };
    for (const auto& f : faelle) {
        // `PrintToString` escapes unprintable bytes, so the cases with NUL or broken UTF-8 stay
        // readable in a failure message.
        SCOPED_TRACE(::testing::PrintToString(f.begriffe));
        std::vector<std::string> kennungen;
        ASSERT_NO_THROW(for (const auto& e : i->suchen(f.begriffe)) kennungen.push_back(e.kennung));
        // Compares the order of the hits as well as their content.
        EXPECT_EQ(kennungen, f.kennungen);
    }
}

}  // namespace
