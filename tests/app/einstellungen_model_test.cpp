/*
 * Checks the settings model without widgets, on in-memory defaults and fakes, and on the real
 * autostart entry, search index and folders where the result on disk counts. A test fills the
 * store and then makes a model; after changing the store it makes another to read it. Changes take
 * two steps, a setter and then a saving call such as wahltasteSichern(). For the hold settings and
 * the shortcuts, saving also runs the action installed with setAnwenden(), after the values are
 * stored.
 */
#include "app/einstellungen/einstellungen_model.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QCoreApplication>
#include <QSignalSpy>
#include <fstream>

#include "app/aktualisierung.h"
#include "basis/datum.h"
#include "einstellungen_hilfe.h"
#include "library/rechtskreisvorrang.h"
#include "plattform/freedesktop/xdg_autostart.h"
#include "suchindex/indexdatei.h"
#include "suchindex/spotlightbestand.h"
#include "testhilfe/echte_bibliothek.h"
#include "testhilfe/temporaerer_ordner.h"

namespace {

using app::einstellungen::EinstellungenModel;

using EinstellungenModelUmfeld = app::EinstellungenUmfeld;

TEST(EinstellungenModel, StoredHoldDurationsReadClampedAndAreNotRewritten) {
    // Positive numbers are clamped to 0.25 to 1.2, so 0.1 reads as 0.25 and 99.0 as 1.2, while 0.7
    // stays. Zero, negative numbers, a missing key and a text give the default 0.5 instead; 0.0 is
    // therefore not raised to 0.25.
    const struct {
        std::optional<basis::Vorgabewert> gespeichert;
        double gelesen;
    } faelle[] = {
        {0.1, 0.25},
        {5.0, 1.2},
        {0.0, 0.5},
        {-1.0, 0.5},
        {std::nullopt, 0.5},
        {0.7, 0.7},
        {99.0, 1.2},
        {basis::Vorgabewert{std::string("x")}, 0.5},
        {basis::Vorgabewert{-1LL}, 0.5},
    };
    for (const auto& fall : faelle) {
        EinstellungenModelUmfeld u;
        // Without a value the key stays absent, and the comparison with nullopt below then also
        // shows that the default was not written.
        if (fall.gespeichert) u.vorgaben.setzen("TSHaltedauer", *fall.gespeichert);
        const auto model = u.neuesModel();
        EXPECT_DOUBLE_EQ(model->haltedauer(), fall.gelesen);
        // Reading changes nothing in the store.
        EXPECT_EQ(u.vorgaben.wert("TSHaltedauer"), fall.gespeichert);
    }
}

TEST(EinstellungenModel, ReadsEveryFieldFromTheStoreAndWrongTypesAsDefaults) {
    EinstellungenModelUmfeld u;
    // Made on an empty store, this model shows the defaults: Alt gesture on, desktop search off,
    // no home land, no remembered choices.
    auto leer = u.neuesModel();
    EXPECT_TRUE(leer->wahltasteAn());
    EXPECT_FALSE(leer->spotlight());
    EXPECT_FALSE(leer->heimat());
    EXPECT_EQ(leer->gemerkte(), 0);
    EXPECT_EQ(leer->scanner(), scanner::Kurzbefehl::standard(scanner::Kurzbefehl::Platz::lupe));

    u.vorgaben.setzen("OptionHoldEnabled", false);
    u.vorgaben.setzen("spotlightNormen", true);
    u.vorgaben.setzen("TSHeimatland", std::string("lby"));
    u.vorgaben.setzen("TSRechtskreisWahl", basis::Textkarte{{"PolG", "lbw"}, {"BauO", "lby"}, {"KAG", "lnw"}});
    // A key code stored as text makes the whole shortcut unusable.
    u.vorgaben.setzen(
        "TSKurzbefehlScanner",
        basis::Woerterbuch{{"keyCode", std::string("20")}, {"modifiers", 0x800LL}, {"anzeige", std::string("⌥3")}});
    // The login item and the permission come from the platform fakes and not from the stored
    // defaults.
    u.autostart.an = true;
    u.erlaubnis.wert = true;
    auto model = u.neuesModel();
    EXPECT_FALSE(model->wahltasteAn());
    EXPECT_TRUE(model->spotlight());
    EXPECT_EQ(model->heimat(), library::Rechtskreis(library::Rechtskreis::bayern));
    EXPECT_EQ(model->gemerkte(), 3);
    EXPECT_TRUE(model->beimAnmelden());
    model->freigabePruefen();
    EXPECT_TRUE(model->freigegeben());
    EXPECT_EQ(model->scanner(), scanner::Kurzbefehl::standard(scanner::Kurzbefehl::Platz::lupe));
    // The unusable shortcut is still in the store as a dictionary: the model falls back to its
    // default without repairing or deleting the entry.
    EXPECT_TRUE(std::holds_alternative<basis::Woerterbuch>(*u.vorgaben.wert("TSKurzbefehlScanner")));

    // These replace a valid false and a valid "lby". A text where a truth value belongs reads as
    // the default, which is on, and an unknown land code reads as no land.
    u.vorgaben.setzen("OptionHoldEnabled", std::string("ja"));
    u.vorgaben.setzen("TSHeimatland", std::string("xx"));
    model = u.neuesModel();
    EXPECT_TRUE(model->wahltasteAn());
    EXPECT_FALSE(model->heimat());
}

TEST(EinstellungenModel, EveryStepOfTheSliderWritesBothKeysAndApplies) {
    EinstellungenModelUmfeld u;
    auto model = u.neuesModel();
    std::vector<std::pair<double, bool>> geschrieben;
    // Both values are read from the store while the action runs, and the store was empty at first.
    // They can be there only if saving writes both keys before it calls the action.
    model->setAnwenden([&] {
        geschrieben.emplace_back(*u.vorgaben.zahl("TSHaltedauer"), *u.vorgaben.wahrheitswert("OptionHoldEnabled"));
    });
    QSignalSpy spion(model.get(), &EinstellungenModel::haltedauerGeaendert);
    for (const double wert : {0.55, 0.60, 0.65}) {
        model->setHaltedauer(wert);
        model->wahltasteSichern();
    }
    EXPECT_EQ(geschrieben, (std::vector<std::pair<double, bool>>{{0.55, true}, {0.60, true}, {0.65, true}}));
    EXPECT_EQ(spion.count(), 3);
    // An equal value notifies nobody.
    model->setHaltedauer(0.65);
    EXPECT_EQ(spion.count(), 3);

    model->setWahltasteAn(false);
    model->wahltasteSichern();
    EXPECT_EQ(u.vorgaben.wahrheitswert("OptionHoldEnabled"), false);
    // Three slider steps and one switch make four calls. Setting the equal duration above, without
    // saving, added none.
    EXPECT_EQ(geschrieben.size(), 4u);
}

TEST(EinstellungenModel, ShortcutsAreStoredTogetherThenApplied) {
    EinstellungenModelUmfeld u;
    auto model = u.neuesModel();
    int angewendet = 0;
    model->setAnwenden([&] { ++angewendet; });
    const scanner::Kurzbefehl neu{20, scanner::Kurzbefehl::option | scanner::Kurzbefehl::shift, "⇧⌥3"};
    model->setScanner(neu);
    model->kurzbefehleSichern();
    // Read back with the loader for stored shortcuts, so what was written also has to be valid in
    // the stored form.
    EXPECT_EQ(scanner::Kurzbefehl::laden(u.vorgaben, scanner::Kurzbefehl::Platz::lupe), neu);
    // Saving covers both shortcuts at once; the one that was not changed must still load as its
    // default, and the action runs once and not once per shortcut.
    EXPECT_EQ(scanner::Kurzbefehl::laden(u.vorgaben, scanner::Kurzbefehl::Platz::zwischenablage),
              scanner::Kurzbefehl::standard(scanner::Kurzbefehl::Platz::zwischenablage));
    EXPECT_EQ(angewendet, 1);
    // Without an installed action storing still works.
    model->setAnwenden({});
    model->kurzbefehleSichern();
}

TEST(EinstellungenModel, RememberedChoicesAndHomeLand) {
    EinstellungenModelUmfeld u;
    u.vorgaben.setzen("TSRechtskreisWahl", basis::Textkarte{{"PolG", "lbw"}});
    auto model = u.neuesModel();
    int angewendet = 0;
    model->setAnwenden([&] { ++angewendet; });
    QSignalSpy spion(model.get(), &EinstellungenModel::gemerkteGeaendert);
    model->gemerkteVerwerfen();
    EXPECT_FALSE(u.vorgaben.wert("TSRechtskreisWahl"));
    EXPECT_EQ(model->gemerkte(), 0);
    // This signal is how a view learns that the number of remembered choices has changed.
    EXPECT_EQ(spion.count(), 1);

    model->setHeimat(library::Rechtskreis(library::Rechtskreis::bayern));
    model->heimatSichern();
    EXPECT_EQ(u.vorgaben.text("TSHeimatland"), "lby");
    // No land is stored as a missing key, not as an empty text.
    model->setHeimat(std::nullopt);
    model->heimatSichern();
    EXPECT_FALSE(u.vorgaben.wert("TSHeimatland"));
    // Discarding the choices and saving the home land write to the store without running the
    // action, unlike the hold settings and the shortcuts.
    EXPECT_EQ(angewendet, 0);
}

TEST(EinstellungenModel, LoginFailureShowsTheReasonSwitchesBackAndTheNextSuccessClearsIt) {
    EinstellungenModelUmfeld u;
    auto model = u.neuesModel();
    u.autostart.fehler = "Permission denied";
    model->setBeimAnmelden(true);
    model->anmeldenSichern();
    EXPECT_EQ(model->anmeldeFehler(), "Der Autostart-Eintrag konnte nicht geschrieben werden: Permission denied");
    // After the refusal the model shows the state that really holds, which is off.
    EXPECT_FALSE(model->beimAnmelden());

    u.autostart.fehler.reset();
    model->setBeimAnmelden(true);
    model->anmeldenSichern();
    EXPECT_FALSE(model->anmeldeFehler());
    EXPECT_TRUE(u.autostart.an);

    // Removing has its own message, "entfernt" instead of "geschrieben". Here the state that holds
    // is on, so the model switches back to on.
    u.autostart.fehler = "Read-only file system";
    model->setBeimAnmelden(false);
    model->anmeldenSichern();
    EXPECT_EQ(model->anmeldeFehler(), "Der Autostart-Eintrag konnte nicht entfernt werden: Read-only file system");
    EXPECT_TRUE(model->beimAnmelden());
    // One call for each of the three attempts. Switching back after a failure must not reach the
    // service: that would add a false after the first call and a true after the last.
    EXPECT_EQ(u.autostart.aufrufe, (std::vector<bool>{true, true, false}));
}

TEST(EinstellungenModel, LoginWritesTheRealAutostartEntryAndAReadOnlyFolderRefuses) {
    testhilfe::TemporaererOrdner tmp;
    const auto ordner = tmp.pfad() / "autostart";
    plattform::freedesktop::XdgAutostart autostart("/usr/bin/tessaluma", ordner);
    // anmeldungSetzen() returns the message of a failure, so nullopt means success. The autostart
    // folder was not made beforehand; writing the entry has to create it.
    EXPECT_EQ(EinstellungenModel::anmeldungSetzen(autostart, true), std::nullopt);
    EXPECT_TRUE(std::filesystem::exists(ordner / "de.tessaluma.Tessaluma.desktop"));
    EXPECT_EQ(EinstellungenModel::anmeldungSetzen(autostart, false), std::nullopt);

    // A file where the folder belongs: refused even for the superuser.
    std::filesystem::remove_all(ordner);
    // The folder is removed first because a file of the same name cannot be created while it
    // exists.
    std::ofstream(ordner) << "";
    const auto meldung = EinstellungenModel::anmeldungSetzen(autostart, true);
    ASSERT_TRUE(meldung);
    EXPECT_TRUE(meldung->starts_with("Der Autostart-Eintrag konnte nicht geschrieben werden: ")) << *meldung;
    // The reason after the prefix comes from the system and its wording may differ, so the test
    // asks only that there is one.
    EXPECT_GT(meldung->size(), std::string("Der Autostart-Eintrag konnte nicht geschrieben werden: ").size());
}

TEST(EinstellungenModel, DesktopSearchOffStoresFalseAndEmptiesTheIndex) {
    testhilfe::TemporaererOrdner tmp;
    QCoreApplication::setApplicationName(QStringLiteral("Tessaluma"));
    EinstellungenModelUmfeld u;
    u.bibliothek = testhilfe::echteBibliothek();
    // Declared after u and before the model, so the model is destroyed first, then this, and last
    // the store it refers to. The index lies in the temporary folder.
    suchindex::Spotlightbestand bestand({.vorgaben = u.vorgaben, .indexPfad = tmp.pfad() / "index.sqlite"});
    u.spotlightbestand = &bestand;
    auto model = u.neuesModel();

    model->setSpotlight(true);
    model->spotlightSichern();
    // The index has to be read after the pass has finished, or the count could come from a
    // half-done one.
    bestand.warten();
    EXPECT_EQ(u.vorgaben.wahrheitswert("spotlightNormen"), true);
    EXPECT_GT(suchindex::Indexdatei::oeffnen(tmp.pfad() / "index.sqlite")->anzahl(), 0u);

    model->setSpotlight(false);
    model->spotlightSichern();
    bestand.warten();
    EXPECT_EQ(u.vorgaben.wahrheitswert("spotlightNormen"), false);
    // Switching off empties the index but keeps the file: it still opens, with 0 entries.
    EXPECT_EQ(suchindex::Indexdatei::oeffnen(tmp.pfad() / "index.sqlite")->anzahl(), 0u);
}

TEST(EinstellungenModel, ReportFolderIsCreatedPrivateAndHandedToTheFileManager) {
    testhilfe::TemporaererOrdner tmp;
    EinstellungenModelUmfeld u;
    auto model = u.neuesModel();
    // Without a report folder there is nothing to create or show, and the file manager is not
    // called.
    model->berichtsordnerZeigen();
    EXPECT_TRUE(u.desktop.geoeffneteOrdner.empty());

    // The model made above sees this new path because the surroundings hand it the folder as a
    // callback, which reads the field when it is called.
    u.berichtsordner = tmp.pfad() / "state" / "Tessaluma" / "Berichte";
    model->berichtsordnerZeigen();
    ASSERT_TRUE(std::filesystem::is_directory(*u.berichtsordner));
    // The outermost folder that had to be created is checked along with the innermost, since a
    // private folder's new parents must be private too. The mask takes the file type out of
    // st_mode.
    for (const auto& ordner : {tmp.pfad() / "state", *u.berichtsordner}) {
        struct stat info {};
        ASSERT_EQ(::stat(ordner.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0700u) << ordner;
    }
    EXPECT_EQ(u.desktop.geoeffneteOrdner, std::vector<std::filesystem::path>{*u.berichtsordner});

    // A folder that cannot be made is still handed over.
    std::ofstream(tmp.pfad() / "datei") << "";
    // A folder cannot be made below a regular file. The count of 2 is the successful call before
    // and this one; the very first call handed over nothing.
    u.berichtsordner = tmp.pfad() / "datei" / "Berichte";
    model->berichtsordnerZeigen();
    EXPECT_EQ(u.desktop.geoeffneteOrdner.size(), 2u);
}

TEST(EinstellungenModel, LibraryStateTexts) {
    library::BibliothekStand stand;
    const struct {
        // Maps a source's code to a number: "" is the Bund, "eu" the Europarecht, the others are
        // Länder. The text counts codes and not these numbers, so lbw with 1 and lby with 2 give
        // "2 Länder", not 3. One Land takes the singular, and sixteen get a wording of their own.
        std::map<std::string, std::int64_t> quellen;
        const char* text;
    } faelle[] = {
        {{{"", 5}}, "Bund"},
        {{{"", 5}, {"lbw", 1}, {"lby", 2}, {"eu", 3}}, "Bund, 2 Länder und Europarecht"},
        {{{"", 5}, {"lth", 1}}, "Bund und 1 Land"},
        {{{"", 1},
          {"eu", 1},
          {"lbw", 1},
          {"lby", 1},
          {"lbe", 1},
          {"lbb", 1},
          {"lhb", 1},
          {"lhh", 1},
          {"lhe", 1},
          {"lmv", 1},
          {"lni", 1},
          {"lnw", 1},
          {"lrp", 1},
          {"lsl", 1},
          {"lsn", 1},
          {"lsa", 1},
          {"lsh", 1},
          {"lth", 1}},
         "Bund, alle sechzehn Länder und Europarecht"},
    };
    for (const auto& fall : faelle) {
        stand.quellen = fall.quellen;
        EXPECT_EQ(EinstellungenModel::gesetzeText(stand),
                  std::string(fall.text) + " · neue Stände kommen als App-Aktualisierung, die App lädt nichts nach");
    }

    EinstellungenModelUmfeld u;
    u.bibliothek = "/gibt/es/nicht.sqlite";
    // A library file that does not exist is no error here; the month reads "unbekannt".
    EXPECT_EQ(u.neuesModel()->bestandsmonat(), "unbekannt");
    u.bibliothek = testhilfe::echteBibliothekMitStand();
    const auto echt = u.neuesModel()->bestand();
    ASSERT_TRUE(echt);
    EXPECT_EQ(EinstellungenModel::gesetzeText(*echt),
              "Bund · neue Stände kommen als App-Aktualisierung, die App lädt nichts nach");
    EXPECT_EQ(u.neuesModel()->bestandsmonat(), "März 2026");
}

TEST(EinstellungenModel, ThePermissionIsReadWhenTheModelIsMade) {
    for (const bool erlaubt : {false, true}) {
        EinstellungenModelUmfeld u;
        u.erlaubnis.wert = erlaubt;
        // freigabePruefen() is not called, so the value can only come from making the model.
        EXPECT_EQ(u.neuesModel()->freigegeben(), erlaubt);
    }
}

TEST(EinstellungenModel, VersionAndHoldDurationTexts) {
    EXPECT_EQ(app::versionsText("2.1", "57"), "Tessaluma 2.1 (57)");
    // versionsText() shows a missing build number as "?", whereas EinstellungenModel::version()
    // below puts "1" in its place.
    EXPECT_EQ(app::versionsText("0.1.0", ""), "Tessaluma 0.1.0 (?)");
    // The settings read a value the build did not give as "1.0" and "1".
    const struct {
        std::string version, build, text;
    } versionen[] = {
        {"2.1", "57", "Tessaluma 2.1 (57)"},
        {"0.1.0", "", "Tessaluma 0.1.0 (1)"},
        {"", "57", "Tessaluma 1.0 (57)"},
        {"", "", "Tessaluma 1.0 (1)"},
    };
    for (const auto& v : versionen) EXPECT_EQ(EinstellungenModel::version(v.version, v.build), v.text);
    // Called without arguments, version() has to give the same text as with the program's own
    // version and build number.
    EXPECT_EQ(EinstellungenModel::version(), EinstellungenModel::version(app::programmversion(), app::buildnummer()));
    EXPECT_FALSE(EinstellungenModel::version().ends_with("(?)")) << EinstellungenModel::version();
    EXPECT_EQ(EinstellungenModel::haltedauerText(0.25), "0,25 s");
    EXPECT_EQ(EinstellungenModel::haltedauerText(1.2), "1,20 s");
}

}  // namespace
