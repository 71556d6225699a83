/*
 * Gives the browser tests a GesetzesModel they can drive without a user interface. ModellUmgebung
 * owns the defaults and the day that the model reaches through a pointer and a callback,
 * kleineBibliothek fills a test library with norms and an outline, and KleinesModell joins the two
 * before each test. Loading the register is a separate step, which a test takes through
 * registerAbwarten or through the model's own start. The tests quote row numbers, titles and texts
 * from the sample data, so a change there reaches expectations in several test files.
 */
#pragma once
// A law browser model over a library of the tests, with user defaults in memory, a fixed clock and
// pauses short enough that the tests wait milliseconds instead of seconds.

#include <gtest/gtest.h>

#include <QTest>
#include <chrono>
#include <memory>
#include <string>

#include "basis/vorgaben.h"
#include "browser/gesetzes_model.h"
#include "library/gesetzesverzeichnis.h"

namespace browser::test {

using namespace std::chrono_literals;

// The 40 ms for the history leave a test time to see the old stored entry before the new one is
// written. A test about the program's own pauses passes its own Fristen instead.
inline GesetzesModel::Fristen kurzeFristen() {
    return {.zitat = 5ms, .suche = 5ms, .verlauf = 40ms, .sprung = 20ms, .markierung = 30ms};
}

// 2026-03-01 12:00 UTC.
inline basis::Zeitpunkt festerTag() {
    // At noon UTC it is 1 March in every zone from UTC-12 to just below UTC+12.
    return basis::Zeitpunkt(std::chrono::seconds(1772366400));
}

// The model gets the address of vorgaben and a callback that captures this. An environment must
// therefore outlive its model and must not be moved or copied while the model is in use.
struct ModellUmgebung {
    basis::SpeicherVorgaben vorgaben;
    basis::Zeitpunkt heute = festerTag();

    // The callback reads heute at each call instead of copying it, so a test can set another day
    // on the environment. Models built from one environment share its defaults.
    std::unique_ptr<GesetzesModel> modell(const std::string& pfad, GesetzesModel::Fristen fristen = kurzeFristen()) {
        return std::make_unique<GesetzesModel>(
            pfad,
            GesetzesModel::Umgebung{.vorgaben = &vorgaben, .jetzt = [this] { return heute; }, .fristen = fristen});
    }
};

// Loads the register the way the model does at start, and waits for it.
inline bool registerAbwarten(GesetzesModel& m) {
    // qWaitFor processes events while it polls, so a result delivered through the event loop can
    // arrive. After 5000 ms without a register it returns false, which is why callers assert on
    // the result. If a register is already there, the condition can hold at once.
    m.registerLaden();
    return QTest::qWaitFor([&] { return m.gesetzesregister() != nullptr; }, 5000);
}

inline std::optional<library::Gesetzesverzeichnis::Eintrag> eintragZu(const GesetzesModel& m,
                                                                      const std::string& paragraph) {
    return m.eintragZuParagraph(paragraph);
}

}  // namespace browser::test

#include "testhilfe/testbibliothek.h"

namespace browser::test {

// A few laws in several sources: BGB with an outline of two books (and a Bavarian BGB with § 823
// only, so that one citation has two jurisdictions), ZPO without an outline, GG with an article,
// and a school law in two Länder.
inline void kleineBibliothek(testhilfe::Testbibliothek& b) {
    const std::string bgb = "Bürgerliches Gesetzbuch";
    // Norms without .quelle belong to the source that the tests open as an empty string; lby and
    // lnw are sources of their own.
    b.norm({.gesetz = "BGB",
            .paragraph = "1",
            .inhalt = "Die Rechtsfähigkeit des Menschen beginnt mit der Vollendung der Geburt.",
            .titel = "Beginn der Rechtsfähigkeit",
            .gesetzLang = bgb})
        .norm({.gesetz = "BGB", .paragraph = "20", .inhalt = "(weggefallen)", .gesetzLang = bgb})
        .norm({.gesetz = "BGB",
               .paragraph = "622",
               .inhalt = "Die Kündigung eines Arbeitsverhältnisses ist mit einer Frist von vier Wochen zulässig.",
               .titel = "Kündigungsfristen bei Arbeitsverhältnissen",
               .gesetzLang = bgb})
        .norm({.gesetz = "BGB",
               .paragraph = "823",
               .inhalt = "(1) Wer vorsätzlich oder fahrlässig das Leben verletzt, ist zum Ersatz verpflichtet.",
               .titel = "Schadensersatzpflicht",
               .gesetzLang = bgb})
        .norm({.gesetz = "BGB",
               .paragraph = "826",
               .inhalt = "Wer in einer gegen die guten Sitten verstoßenden Weise schädigt, ist verpflichtet.",
               .titel = "Sittenwidrige vorsätzliche Schädigung",
               .gesetzLang = bgb})
        .norm({.gesetz = "BGB",
               .paragraph = "823",
               .inhalt = "Bayerischer Schadensersatz.",
               .quelle = "lby",
               .titel = "Schadensersatz",
               .gesetzLang = "Bayerisches BGB"})
        .norm({.gesetz = "ZPO",
               .paragraph = "1",
               .inhalt = "Die sachliche Zuständigkeit der Gerichte wird bestimmt.",
               .titel = "Sachliche Zuständigkeit",
               .gesetzLang = "Zivilprozessordnung"})
        .norm({.gesetz = "ZPO",
               .paragraph = "12",
               .inhalt = "Das Gericht, bei dem eine Person ihren allgemeinen Gerichtsstand hat.",
               .titel = "Allgemeiner Gerichtsstand; Begriff",
               .gesetzLang = "Zivilprozessordnung"})
        .norm({.gesetz = "GG",
               .paragraph = "3",
               .inhalt = "(1) Alle Menschen sind vor dem Gesetz gleich.",
               .titel = "Gleichheit vor dem Gesetz",
               .gesetzLang = "Grundgesetz"})
        .norm({.gesetz = "SchulG",
               .paragraph = "5",
               .inhalt = "Schulen in Nordrhein-Westfalen.",
               .quelle = "lnw",
               .titel = "Öffnung",
               .gesetzLang = "Schulgesetz NRW"})
        .norm({.gesetz = "SchulG",
               .paragraph = "5",
               .inhalt = "Schulen in Bayern.",
               .quelle = "lby",
               .titel = "Öffnung",
               .gesetzLang = "Schulgesetz Bayern"});
    const auto gruppe = [&](std::int64_t r, std::int64_t stufe, std::string bez, std::string titel) {
        b.gliederung({.gesetz = "BGB", .reihenfolge = r, .stufe = stufe, .art = "gruppe", .bez = bez, .titel = titel});
    };
    // A norm has level 0 and gets its place from the groups before it. Row 7 (§ 823) follows the
    // level 2 group in row 6, which lies under the level 1 group in row 4, so its path is 4, 6.
    const auto norm = [&](std::int64_t r, std::string paragraph, std::string titel) {
        b.gliederung({.gesetz = "BGB",
                      .reihenfolge = r,
                      .stufe = 0,
                      .art = "norm",
                      .titel = titel,
                      .bezeichnung = "§ " + paragraph,
                      .paragraph = paragraph});
    };
    // Tests quote these rows as plain numbers. Row 9 has to stay free: one test expects no norm
    // from there on, and another puts its own § 1000 there.
    gruppe(1, 1, "Buch 1", "Allgemeiner Teil");
    norm(2, "1", "Beginn der Rechtsfähigkeit");
    norm(3, "20", "");
    gruppe(4, 1, "Buch 2", "Recht der Schuldverhältnisse");
    norm(5, "622", "Kündigungsfristen bei Arbeitsverhältnissen");
    gruppe(6, 2, "Titel 27", "Unerlaubte Handlungen");
    norm(7, "823", "Schadensersatzpflicht");
    norm(8, "826", "Sittenwidrige vorsätzliche Schädigung");
}

}  // namespace browser::test

namespace browser::test {

// A model over the small library, for the tests that need nothing else.
class KleinesModell : public ::testing::Test {
protected:
    // No law is open when a test body begins, so a test can still add norms through b before it
    // opens one.
    void SetUp() override {
        kleineBibliothek(b);
        m = u.modell(b.pfad());
    }

    // Members are destroyed in reverse order: the model goes first, then the environment it points
    // into, then the library it reads. Another order would leave the model with dangling
    // references during its destruction.
    testhilfe::Testbibliothek b;
    ModellUmgebung u;
    std::unique_ptr<GesetzesModel> m;
};

}  // namespace browser::test
