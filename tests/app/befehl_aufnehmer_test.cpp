/*
 * Drives the shortcut recorder row with synthetic key presses and checks what it stores, what it
 * says and when it lets the global hot keys go. A test rig holds the shortcut itself and hands the
 * recorder callbacks, so every effect lands in plain fields the tests can read. Control runs in
 * one direction: a click releases the hot keys and starts recording, a press is then accepted,
 * refused with a warning or taken as a cancel, and the end of the recording binds the hot keys
 * again. Warnings outlive the recording that caused them and go only when the next one starts.
 */
#include "app/einstellungen/befehl_aufnehmer.h"

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <vector>

#include "app/einstellungen/einstellungen_stil.h"

namespace {

using app::einstellungen::BefehlAufnehmer;
using scanner::Kurzbefehl;

// A recorder bound to one shortcut, with the hot-key steps and the completions counted, beside
// the other command's shortcut.
struct AufnehmerPruefstand {
    // Declared ahead of the recorder, like every field its callbacks touch: members are built in
    // order and destroyed in reverse, so the callbacks find them alive for the recorder's whole
    // life.
    Kurzbefehl befehl = Kurzbefehl::standard(Kurzbefehl::Platz::zwischenablage);
    // Differs from each combination the table below records, so no clash arises unless a test sets
    // this field anew.
    Kurzbefehl nachbar{46, Kurzbefehl::control | Kurzbefehl::option, "⌃⌥M"};
    int fertig = 0;
    // The order of entries matters: "los" is logged on release, "binden" on taking the hot keys
    // again.
    std::vector<std::string> griffe;
    bool belegt = false;
    QWidget anderes;
    // The lambdas read the fields at the time of the call, so a test can change befehl, nachbar or
    // belegt after construction and the recorder sees the new value.
    BefehlAufnehmer aufnehmer{QStringLiteral("Zwischenablage nachschlagen"),
                              [this] { return befehl; },
                              [this](const Kurzbefehl& k) { befehl = k; },
                              [this] { ++fertig; },
                              BefehlAufnehmer::Griffe{.loslassen = [this] { griffe.push_back("los"); },
                                                      .binden = [this] { griffe.push_back("binden"); },
                                                      .belegt = [this] { return belegt; }},
                              {QStringLiteral("Lupe ein- und ausblenden"), [this] { return nachbar; }}};

    void klicken() { aufnehmer.knopf()->click(); }
    // A press as the X server delivers it, sent to a widget other than the recorder: the recorder
    // listens to the whole program.
    void druecken(int taste, Qt::KeyboardModifiers mods, std::uint32_t symbol, const QString& text = {}) {
        // The key symbol travels as the native virtual key, with scan code and native modifiers at
        // 0. sendEvent delivers before it returns, so the checks need no waiting.
        QKeyEvent druck(QEvent::KeyPress, taste, mods, 0, symbol, 0, text);
        QApplication::sendEvent(&anderes, &druck);
    }
    std::string hinweis() const { return aufnehmer.hinweisZeile()->text().toStdString(); }
    // Compares the hint's text colour with the style's warning colour, so a change to the palette
    // there needs no change here.
    bool orange() const {
        return aufnehmer.hinweisZeile()->palette().color(QPalette::WindowText) ==
               app::einstellungen::stil::farbe(app::einstellungen::stil::Farbrolle::warnung);
    }
};

TEST(BefehlAufnehmer, IdleShowsTheShortcutAndAClickStartsRecordingWithTheHotKeysReleased) {
    AufnehmerPruefstand p;
    EXPECT_EQ(p.aufnehmer.knopf()->text(), QStringLiteral("Strg+Super+L"));
    EXPECT_EQ(p.hinweis(), "Klicken zum Ändern");
    p.klicken();
    EXPECT_TRUE(p.aufnehmer.nimmtAuf());
    EXPECT_EQ(p.aufnehmer.knopf()->text(), QStringLiteral("…"));
    EXPECT_EQ(p.hinweis(), "Taste drücken … Esc bricht ab");
    EXPECT_EQ(p.griffe, std::vector<std::string>{"los"});
    // A second click cancels, and the hot keys are taken again.
    p.klicken();
    EXPECT_FALSE(p.aufnehmer.nimmtAuf());
    EXPECT_EQ(p.griffe, (std::vector<std::string>{"los", "binden"}));
    EXPECT_EQ(p.fertig, 0);
}

// Each row gives one press and the state it must leave. Strg is stored as 0x100, Umschalt as 0x200
// and Alt as 0x800: Alt+3 becomes key code 20 with 0x800. Umschalt suffices for F5 but not for a
// letter, and a modifier pressed alone neither ends the recording nor warns.
TEST(BefehlAufnehmer, KeysWhileRecording) {
    const auto ctrl = Qt::ControlModifier;
    const struct {
        const char* name;
        int taste;
        Qt::KeyboardModifiers mods;
        std::uint32_t symbol;
        std::optional<Kurzbefehl> neu;  // none: the shortcut stays
        bool nimmtNochAuf;
        bool warnung;
    } faelle[] = {
        {"Esc", Qt::Key_Escape, Qt::NoModifier, XK_Escape, std::nullopt, false, false},
        {"Strg+Esc", Qt::Key_Escape, ctrl, XK_Escape, std::nullopt, false, false},
        {"A", Qt::Key_A, Qt::NoModifier, XK_a, std::nullopt, true, true},
        {"Umschalt+A", Qt::Key_A, Qt::ShiftModifier, XK_A, std::nullopt, true, true},
        {"Alt allein", Qt::Key_Alt, Qt::AltModifier, XK_Alt_L, std::nullopt, true, false},
        {"Alt+3", Qt::Key_3, Qt::AltModifier, XK_3, Kurzbefehl{20, 0x800, "⌥3"}, false, false},
        {"Umschalt+F5", Qt::Key_F5, Qt::ShiftModifier, XK_F5, Kurzbefehl{96, 0x200, "⇧F5"}, false, false},
        {"Strg+Q", Qt::Key_Q, ctrl, XK_q, Kurzbefehl{12, 0x100, "⌘Q"}, false, false},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // A fresh rig per row, since a warning or a recorded shortcut would otherwise carry over
        // into the next one.
        AufnehmerPruefstand p;
        const auto vorher = p.befehl;
        p.klicken();
        p.druecken(fall.taste, fall.mods, fall.symbol);
        // Rows without a new shortcut fall back to the value read before the click, so they prove
        // that nothing was written.
        EXPECT_EQ(p.befehl, fall.neu.value_or(vorher));
        EXPECT_EQ(p.fertig, fall.neu ? 1 : 0);
        EXPECT_EQ(p.aufnehmer.nimmtAuf(), fall.nimmtNochAuf);
        // Compares two truth values: the warning must appear where the row asks for it and be
        // absent everywhere else.
        EXPECT_EQ(p.hinweis() == "Bitte mit Strg, Alt, Super oder Umschalt kombinieren", fall.warnung) << p.hinweis();
        EXPECT_EQ(p.orange(), fall.warnung);
        // However it ended, the hot keys are registered again.
        if (!fall.nimmtNochAuf) {
            // The list can't be empty here, because the click has already logged "los".
            EXPECT_EQ(p.griffe.back(), "binden");
        }
    }
}

TEST(BefehlAufnehmer, AWarningStaysInTheIdleRowUntilTheNextRecordingStarts) {
    AufnehmerPruefstand p;
    p.klicken();
    // Refused for want of a modifier, which sets the warning; the recording stays open for the
    // Alt+3 that follows.
    p.druecken(Qt::Key_A, Qt::NoModifier, XK_a, QStringLiteral("a"));
    p.druecken(Qt::Key_3, Qt::AltModifier, XK_3);
    EXPECT_EQ(p.befehl, (Kurzbefehl{20, 0x800, "⌥3"}));
    EXPECT_EQ(p.fertig, 1);
    EXPECT_FALSE(p.aufnehmer.nimmtAuf());
    EXPECT_EQ(p.aufnehmer.knopf()->text(), QStringLiteral("Alt+3"));
    EXPECT_EQ(p.hinweis(), "Bitte mit Strg, Alt, Super oder Umschalt kombinieren");
    // Keys after the recording reach the program again.
    p.druecken(Qt::Key_4, Qt::AltModifier, XK_4);
    EXPECT_EQ(p.befehl, (Kurzbefehl{20, 0x800, "⌥3"}));
    p.klicken();
    EXPECT_EQ(p.hinweis(), "Taste drücken … Esc bricht ab");
    EXPECT_FALSE(p.orange());
}

TEST(BefehlAufnehmer, ARefusedRegistrationShowsTheOccupiedWarningAndKeepsTheValue) {
    AufnehmerPruefstand p;
    // Makes the registration count as refused. The new shortcut is stored all the same; only the
    // hint tells the user that it is taken.
    p.belegt = true;
    p.klicken();
    p.druecken(Qt::Key_F5, Qt::ShiftModifier, XK_F5);
    EXPECT_EQ(p.befehl, (Kurzbefehl{96, 0x200, "⇧F5"}));
    EXPECT_EQ(p.hinweis(), "Von einem anderen Programm belegt – bitte ein anderes Kürzel wählen");
    EXPECT_TRUE(p.orange());
}

TEST(BefehlAufnehmer, TheOtherCommandsCombinationIsRefusedNamingItAndTheRecordingGoesOn) {
    AufnehmerPruefstand p;
    // The magnifier's default is Alt+3, so the press below collides with the neighbour and not
    // with the recorder's own shortcut.
    p.nachbar = Kurzbefehl::standard(Kurzbefehl::Platz::lupe);
    p.klicken();
    p.druecken(Qt::Key_3, Qt::AltModifier, XK_3);
    EXPECT_EQ(p.befehl, Kurzbefehl::standard(Kurzbefehl::Platz::zwischenablage));
    EXPECT_EQ(p.fertig, 0);
    EXPECT_TRUE(p.aufnehmer.nimmtAuf());
    EXPECT_EQ(p.hinweis(), "Schon für „Lupe ein- und ausblenden“ vergeben – bitte ein anderes Kürzel wählen");
    EXPECT_TRUE(p.orange());
    // No "binden" yet: the hot keys stay released as long as the refused press leaves the
    // recording open.
    EXPECT_EQ(p.griffe, std::vector<std::string>{"los"});
    // Another combination is free; the warning stays until the next recording.
    p.druecken(Qt::Key_4, Qt::AltModifier, XK_4);
    EXPECT_EQ(p.befehl, (Kurzbefehl{21, Kurzbefehl::option, "⌥4"}));
    EXPECT_EQ(p.fertig, 1);
    EXPECT_FALSE(p.aufnehmer.nimmtAuf());
    EXPECT_EQ(p.hinweis(), "Schon für „Lupe ein- und ausblenden“ vergeben – bitte ein anderes Kürzel wählen");
    // Its own combination recorded again is no clash.
    p.klicken();
    // Only the neighbour is checked for a clash, so the same value goes through again and counts
    // as a second completion.
    p.druecken(Qt::Key_4, Qt::AltModifier, XK_4);
    EXPECT_EQ(p.fertig, 2);
    EXPECT_EQ(p.hinweis(), "Klicken zum Ändern");
}

TEST(BefehlAufnehmer, HidingTheRowWhileRecordingEndsIt) {
    AufnehmerPruefstand p;
    // Hiding has an effect only on a widget that was shown; without this the recorder would get no
    // hide event.
    p.aufnehmer.show();
    p.klicken();
    p.aufnehmer.hide();
    EXPECT_FALSE(p.aufnehmer.nimmtAuf());
    EXPECT_EQ(p.griffe, (std::vector<std::string>{"los", "binden"}));
    // The press must go unheard, or a hidden row would still change the shortcut.
    p.druecken(Qt::Key_3, Qt::AltModifier, XK_3);
    EXPECT_EQ(p.fertig, 0);
}

}  // namespace
