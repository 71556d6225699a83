#include "suchindex/desktopsuche.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "basis/sqlite.h"
#include "suchindex/indexdatei.h"
#include "testhilfe/temporaerer_ordner.h"
#include "testhilfe/verdorbene_datei.h"

namespace plattform {
void PrintTo(const Suchanbieter::Treffer& treffer, std::ostream* aus) {
    *aus << treffer.kennung << " \"" << treffer.name << "\"";
}
}  // namespace plattform

namespace suchindex {
void PrintTo(Desktopsuche::Befund befund, std::ostream* aus) {
    static const char* const namen[] = {"beantwortet", "keinIndex", "gesperrt", "unvollstaendig", "unlesbar"};
    *aus << namen[static_cast<int>(befund)];
}
}  // namespace suchindex

namespace {

using suchindex::Desktopsuche;
using suchindex::Eintrag;
using suchindex::Indexdatei;
using Befund = Desktopsuche::Befund;

const Eintrag schadensersatz{"norm||BGB|823", "§ 823 BGB – Schadensersatzpflicht", "Bürgerliches Gesetzbuch"};

// The bytes and the time of the last change of a file.
struct Abdruck {
    std::string bytes;
    std::filesystem::file_time_type geaendert;
    bool operator==(const Abdruck&) const = default;

    static Abdruck von(const std::filesystem::path& pfad) {
        std::ifstream datei(pfad, std::ios::binary);
        std::ostringstream inhalt;
        inhalt << datei.rdbuf();
        return {inhalt.str(), std::filesystem::last_write_time(pfad)};
    }
};

std::vector<std::string> kennungen(const Desktopsuche::Antwort& antwort) {
    std::vector<std::string> liste;
    for (const auto& e : antwort.eintraege) liste.push_back(e.kennung);
    return liste;
}

class DesktopsucheTest : public ::testing::Test {
protected:
    // An index as the pass leaves it; `vollstaendig` false: a registration that never completed.
    void anlegen(bool vollstaendig = true) {
        auto index = Indexdatei::oeffnen(pfad);
        ASSERT_TRUE(index);
        index->eintragen({schadensersatz});
        if (vollstaendig) index->standSetzen("2026.03|1772323200");
    }

    // A connection that keeps every other one out of the file until it ends, as a writer of
    // another make might.
    std::unique_ptr<SQLite::Database> sperren() {
        auto sperrend = basis::oeffne(pfad, basis::Zugriff::aendern);
        sperrend->exec("PRAGMA locking_mode = EXCLUSIVE");
        sperrend->exec("BEGIN EXCLUSIVE");
        sperrend->exec("DELETE FROM bestand");
        return sperrend;
    }

    testhilfe::TemporaererOrdner ordner;
    std::filesystem::path pfad = ordner.pfad() / "daten" / "suchindex.sqlite3";
    Desktopsuche suche{pfad, {}};
};

TEST_F(DesktopsucheTest, AnswersNeitherCreateNorChangeNorDeleteTheFile) {
    const struct {
        const char* fall;
        std::function<void()> vorbereiten;
        Befund befund;
        std::vector<std::string> treffer;
    } faelle[] = {
        {"complete", [&] { anlegen(); }, Befund::beantwortet, {"norm||BGB|823"}},
        {"never completed", [&] { anlegen(false); }, Befund::unvollstaendig, {}},
        // A copy of the index kept with a rollback journal: a writer's opening turns it to WAL.
        {"rollback journal",
         [&] {
             anlegen();
             basis::oeffne(pfad, basis::Zugriff::aendern)->exec("PRAGMA journal_mode = DELETE");
         },
         Befund::beantwortet,
         {"norm||BGB|823"}},
        {"damaged",
         [&] {
             anlegen();
             testhilfe::VerdorbeneDatei{pfad};
         },
         Befund::unlesbar,
         {}},
        // Also the file the pass has created but not yet filled with its tables.
        {"no tables of ours",
         [&] { basis::oeffne(pfad, basis::Zugriff::anlegen)->exec("CREATE TABLE fremd (x)"); },
         Befund::unvollstaendig,
         {}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        std::filesystem::remove_all(pfad.parent_path());
        std::filesystem::create_directories(pfad.parent_path());
        f.vorbereiten();
        const auto vorher = Abdruck::von(pfad);
        const auto gefunden = suche.suchen({"823", "bgb"});
        EXPECT_EQ(gefunden.befund, f.befund);
        EXPECT_EQ(kennungen(gefunden), f.treffer);
        const auto beschrieben = suche.beschreiben({"norm||BGB|823"});
        EXPECT_EQ(beschrieben.befund, f.befund);
        EXPECT_EQ(kennungen(beschrieben), f.treffer);
        EXPECT_TRUE(Abdruck::von(pfad) == vorher);
    }
}

TEST_F(DesktopsucheTest, WithoutAFileThereIsNothingAndNothingIsCreated) {
    EXPECT_EQ(suche.suchen({"823"}).befund, Befund::keinIndex);
    EXPECT_EQ(suche.beschreiben({"norm||BGB|823"}).befund, Befund::keinIndex);
    EXPECT_TRUE(std::filesystem::is_empty(ordner.pfad()));
    std::filesystem::create_directories(pfad.parent_path());
    EXPECT_EQ(suche.suchen({"823"}).befund, Befund::keinIndex);
    EXPECT_TRUE(std::filesystem::is_empty(pfad.parent_path()));
}

TEST_F(DesktopsucheTest, ALockedIndexAnswersNothingAtOnceAndTheNextAnswerReadsItAgain) {
    anlegen();
    auto sperrend = sperren();
    QElapsedTimer uhr;
    uhr.start();
    const auto gefunden = suche.suchen({"823"});
    const auto beschrieben = suche.beschreiben({"norm||BGB|823"});
    // Far below the 5 s a waiting connection would give the lock.
    EXPECT_LT(uhr.elapsed(), 2500);
    EXPECT_EQ(gefunden.befund, Befund::gesperrt);
    EXPECT_EQ(beschrieben.befund, Befund::gesperrt);
    EXPECT_TRUE(gefunden.eintraege.empty());
    sperrend->exec("ROLLBACK");
    sperrend.reset();
    EXPECT_EQ(kennungen(suche.suchen({"823"})), std::vector<std::string>{"norm||BGB|823"});
}

// The pass's connection, closing right after a registration, holds the file for as long as it
// takes to write the registration into it; a desktop asks for the names of the hits it has just
// been given in that moment.
TEST_F(DesktopsucheTest, TheProviderNamesTheHitsItGaveOutAlsoWhileTheFileIsLocked) {
    anlegen();
    const Eintrag kauf{"norm||BGB|433", "§ 433 BGB – Vertragstypische Pflichten beim Kaufvertrag",
                       "Bürgerliches Gesetzbuch"};
    Indexdatei::oeffnen(pfad)->eintragen({kauf});
    const auto antworten = suche.antworten();
    const auto treffer = [](const Eintrag& e) { return plattform::Suchanbieter::Treffer{e.kennung, e.titel, e.beschreibung}; };
    ASSERT_EQ(antworten.suchen({"schaden"}), std::vector{treffer(schadensersatz)});
    ASSERT_EQ(antworten.suchen({"kauf"}), std::vector{treffer(kauf)});

    auto sperrend = sperren();
    ASSERT_EQ(suche.beschreiben({kauf.kennung}).befund, Befund::gesperrt);
    // In the order asked, from both answers; what was never given out is not known meanwhile.
    EXPECT_EQ(antworten.beschreiben({kauf.kennung, "norm||BGB|1", schadensersatz.kennung}),
              (std::vector{treffer(kauf), treffer(schadensersatz)}));
    sperrend.reset();
    // Given out or not, the file describes what it holds.
    EXPECT_EQ(suche.antworten().beschreiben({schadensersatz.kennung, kauf.kennung}),
              (std::vector{treffer(schadensersatz), treffer(kauf)}));
}

TEST_F(DesktopsucheTest, TheProviderGetsTheHitsAndThePicksReachTheProgramButNoException) {
    anlegen();
    std::vector<std::string> geoeffnet;
    std::vector<std::vector<std::string>> gezeigt;
    const Desktopsuche mitAktionen(pfad, {.oeffnen =
                                              [&](const std::string& kennung) {
                                                  geoeffnet.push_back(kennung);
                                                  if (kennung == "wirft") throw std::runtime_error("kaputt");
                                              },
                                          .sucheZeigen =
                                              [&](const std::vector<std::string>& begriffe) {
                                                  gezeigt.push_back(begriffe);
                                                  throw std::runtime_error("kaputt");
                                              }});
    const auto antworten = mitAktionen.antworten();
    const plattform::Suchanbieter::Treffer treffer{schadensersatz.kennung, schadensersatz.titel,
                                                   schadensersatz.beschreibung};
    EXPECT_EQ(antworten.suchen({"schaden"}), std::vector{treffer});
    EXPECT_EQ(antworten.beschreiben({"norm||BGB|1", "norm||BGB|823"}), std::vector{treffer});
    EXPECT_NO_THROW(antworten.oeffnen("norm||BGB|823"));
    EXPECT_NO_THROW(antworten.oeffnen("wirft"));
    EXPECT_NO_THROW(antworten.sucheZeigen({"823", "bgb"}));
    EXPECT_EQ(geoeffnet, (std::vector<std::string>{"norm||BGB|823", "wirft"}));
    EXPECT_EQ(gezeigt, (std::vector<std::vector<std::string>>{{"823", "bgb"}}));

    // Without actions a pick does nothing.
    const auto ohne = suche.antworten();
    EXPECT_NO_THROW(ohne.oeffnen("norm||BGB|823"));
    EXPECT_NO_THROW(ohne.sucheZeigen({}));
}

}  // namespace
