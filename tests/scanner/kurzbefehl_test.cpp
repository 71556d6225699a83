/*
 * Checks how a shortcut is stored, loaded, taken from a key press and written out as text. A
 * Kurzbefehl consists of a key code, a modifier mask and a display text, and each Platz has its
 * own settings key and default. Loading takes a stored entry only as a whole and otherwise gives
 * the default. ausEreignis turns a Qt key event into a shortcut or nothing, and the menu
 * equivalent, label and key sequence are then derived from that shortcut. The expected values are
 * literals, so a change to the stored format shows up here.
 */
#include "scanner/kurzbefehl.h"

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QTemporaryDir>
#include <vector>

#include "plattform/qt/einstellungs_vorgaben.h"

namespace scanner {

// GoogleTest finds this by the namespace of its argument, so it has to stand in scanner itself and
// not in the unnamed namespace below. The mask is printed in hexadecimal, as it is written in the
// tests.
void PrintTo(const Kurzbefehl& k, std::ostream* os) {
    *os << "(" << k.keyCode << ", 0x" << std::hex << k.modifiers << std::dec << ", \"" << k.anzeige << "\")";
}

namespace {

using Platz = Kurzbefehl::Platz;

TEST(Kurzbefehl, NothingOrNothingUsableStoredGivesTheSlotsDefaultAndLeavesTheValue) {
    basis::SpeicherVorgaben vorgaben;
    EXPECT_EQ(Kurzbefehl::laden(vorgaben, Platz::lupe), (Kurzbefehl{20, 0x800, "⌥3"}));
    EXPECT_EQ(Kurzbefehl::laden(vorgaben, Platz::zwischenablage), (Kurzbefehl{37, 0x1100, "⌃⌘L"}));

    using W = basis::Woerterbuch;
    // The dictionaries have one flaw each, so a single bad field must be enough to reject the
    // entry. 4294967296 is 2^32, one more than 32 bits can hold. 96.0 is refused although its
    // value is whole, because it is stored as a floating-point number.
    const std::vector<std::pair<const char*, basis::Vorgabewert>> unbrauchbar{
        {"empty display", W{{"keyCode", 96LL}, {"modifiers", 0x300LL}, {"anzeige", std::string()}}},
        {"code past 32 bits", W{{"keyCode", 4294967296LL}, {"modifiers", 0x300LL}, {"anzeige", std::string("⇧⌘F5")}}},
        {"negative mask", W{{"keyCode", 96LL}, {"modifiers", -1LL}, {"anzeige", std::string("⇧⌘F5")}}},
        {"code as text", W{{"keyCode", std::string("96")}, {"modifiers", 0x300LL}, {"anzeige", std::string("⇧⌘F5")}}},
        {"code as a number with a fraction",
         W{{"keyCode", 96.0}, {"modifiers", 0x300LL}, {"anzeige", std::string("x")}}},
        {"no display", W{{"keyCode", 96LL}, {"modifiers", 0x300LL}}},
        {"not a dictionary", std::string("⇧⌘F5")},
    };
    for (const auto& [fall, wert] : unbrauchbar) {
        SCOPED_TRACE(fall);
        for (Platz platz : {Platz::lupe, Platz::zwischenablage}) {
            vorgaben.setzen(Kurzbefehl::schluessel(platz), wert);
            EXPECT_EQ(Kurzbefehl::laden(vorgaben, platz), Kurzbefehl::standard(platz));
            // Loading only reads: an unusable entry is neither replaced by the default nor
            // removed.
            EXPECT_EQ(vorgaben.wert(Kurzbefehl::schluessel(platz)), wert);
        }
    }
    // The upper limit itself, 2^32 - 1, is accepted, and so is a mask of 0.
    vorgaben.setzen("TSKurzbefehlScanner",
                    W{{"keyCode", 4294967295LL}, {"modifiers", 0LL}, {"anzeige", std::string("x")}});
    EXPECT_EQ(Kurzbefehl::laden(vorgaben, Platz::lupe), (Kurzbefehl{4294967295u, 0, "x"}));
}

TEST(Kurzbefehl, SavedSlotsComeBackEqualFromTheSettingsFile) {
    QTemporaryDir ordner;
    const QString datei = ordner.filePath("vorgaben.json");
    const Kurzbefehl lupe{96, 0x300, "⇧⌘F5"}, ablage{49, 0x1800, "⌃⌥Leertaste"};
    {
        // The block ends the life of the first settings object before the file is opened again, so
        // the values below can only come from the file.
        plattform::EinstellungsVorgaben vorgaben(datei);
        Kurzbefehl::speichern(vorgaben, Platz::lupe, lupe);
        Kurzbefehl::speichern(vorgaben, Platz::zwischenablage, ablage);
    }
    plattform::EinstellungsVorgaben wieder(datei);
    EXPECT_EQ(Kurzbefehl::laden(wieder, Platz::lupe), lupe);
    EXPECT_EQ(Kurzbefehl::laden(wieder, Platz::zwischenablage), ablage);
    // The numbers must come back from the file as integers. As floating-point values they would be
    // refused by laden, and the shortcut would silently turn into the default.
    EXPECT_EQ(wieder.woerterbuch("TSKurzbefehlScanner"),
              (basis::Woerterbuch{{"keyCode", 96LL}, {"modifiers", 0x300LL}, {"anzeige", std::string("⇧⌘F5")}}));
}

TEST(Kurzbefehl, KeyPressesBecomeShortcutsWithTheirTextsOrNone) {
    // The last three fields matter only where a shortcut is expected; refused key presses leave
    // them empty.
    struct Fall {
        const char* name;
        Qt::KeyboardModifiers modifikatoren;
        int qtTaste;
        std::uint32_t symbol;
        std::optional<Kurzbefehl> erwartet;
        std::string aequivalent;
        std::string beschriftung;
        QKeySequence folge;
    };
    // In the masks below Ctrl counts 0x100, Shift 0x200, Alt 0x800 and Super 0x1000, so Ctrl+Shift
    // gives 0x300 and Super+Alt gives 0x1800. Ctrl is displayed as ⌘ and Super as ⌃.
    const auto ctrl = Qt::ControlModifier, shift = Qt::ShiftModifier, alt = Qt::AltModifier, super = Qt::MetaModifier;
    // Characters and the space bar need more than Shift, since they would otherwise be taken away
    // from normal typing; Shift+Return is accepted. With Shift or Caps Lock the symbol is the
    // capital letter, which must lead to the same key code as the small one. Keys missing from the
    // key table and modifiers pressed alone give nothing.
    const std::vector<Fall> faelle{
        {"Ctrl+Shift+F5", ctrl | shift, Qt::Key_F5, XK_F5, Kurzbefehl{96, 0x300, "⇧⌘F5"}, "\uF708", "Strg+Umschalt+F5",
         QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F5)},
        {"Alt+3", alt, Qt::Key_3, XK_3, Kurzbefehl{20, 0x800, "⌥3"}, "3", "Alt+3", QKeySequence(Qt::ALT | Qt::Key_3)},
        {"Ctrl+Super+L", ctrl | super, Qt::Key_L, XK_l, Kurzbefehl{37, 0x1100, "⌃⌘L"}, "l", "Strg+Super+L",
         QKeySequence(Qt::CTRL | Qt::META | Qt::Key_L)},
        {"Super+Alt+space", super | alt, Qt::Key_Space, XK_space, Kurzbefehl{49, 0x1800, "⌃⌥Leertaste"}, " ",
         "Alt+Super+Leertaste", QKeySequence(Qt::ALT | Qt::META | Qt::Key_Space)},
        {"Ctrl+Shift+L reports the capital", ctrl | shift, Qt::Key_L, XK_L, Kurzbefehl{37, 0x300, "⇧⌘L"}, "l",
         "Strg+Umschalt+L", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_L)},
        {"Shift+Return", shift, Qt::Key_Return, XK_Return, Kurzbefehl{36, 0x200, "⇧↩"}, "\r", "Umschalt+Eingabe",
         QKeySequence(Qt::SHIFT | Qt::Key_Return)},
        {"Ctrl+Alt+Delete", ctrl | alt, Qt::Key_Delete, XK_Delete, Kurzbefehl{117, 0x900, "⌥⌘⌦"}, "\x7f",
         "Strg+Alt+Entf", QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_Delete)},
        {"Super+Left", super, Qt::Key_Left, XK_Left, Kurzbefehl{123, 0x1000, "⌃←"}, "\uF702", "Super+←",
         QKeySequence(Qt::META | Qt::Key_Left)},
        {"Ctrl+comma", ctrl, Qt::Key_Comma, XK_comma, Kurzbefehl{43, 0x100, "⌘,"}, ",", "Strg+,",
         QKeySequence(Qt::CTRL | Qt::Key_Comma)},
        {"L alone", {}, Qt::Key_L, XK_l, std::nullopt, {}, {}, {}},
        {"Caps Lock and L", {}, Qt::Key_L, XK_L, std::nullopt, {}, {}, {}},
        {"Shift+L", shift, Qt::Key_L, XK_L, std::nullopt, {}, {}, {}},
        {"Shift+3", shift, Qt::Key_NumberSign, XK_numbersign, std::nullopt, {}, {}, {}},
        {"Shift+space", shift, Qt::Key_Space, XK_space, std::nullopt, {}, {}, {}},
        {"Ctrl+ä is outside the key table", ctrl, Qt::Key_Adiaeresis, XK_adiaeresis, std::nullopt, {}, {}, {}},
        {"Ctrl alone", ctrl, Qt::Key_Control, XK_Control_L, std::nullopt, {}, {}, {}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        // Scan code and native modifiers are passed as 0, so the result can depend only on the Qt
        // key, the Qt modifiers and the X11 symbol.
        const QKeyEvent ereignis(QEvent::KeyPress, f.qtTaste, f.modifikatoren, 0, f.symbol, 0);
        const auto k = Kurzbefehl::ausEreignis(ereignis);
        ASSERT_EQ(k, f.erwartet);
        // A refused key press has no shortcut to derive texts from.
        if (!k) continue;
        EXPECT_EQ(Kurzbefehl::tastenaequivalent(k->keyCode, k->anzeige), f.aequivalent);
        EXPECT_EQ(k->beschriftung(), f.beschriftung);
        EXPECT_EQ(k->tastenfolge(), f.folge);
    }
}

TEST(Kurzbefehl, TheKeyEquivalentOfAnUnnamedKeyComesFromTheDisplayText) {
    EXPECT_EQ(Kurzbefehl::tastenaequivalent(20, "⌥3"), "3");
    EXPECT_EQ(Kurzbefehl::tastenaequivalent(37, "⌃⌘L"), "l");
    // All four modifier signs are removed and the rest is put in lower case, beyond ASCII as well.
    // The text decides here and not the code: 37 gave an l just above.
    EXPECT_EQ(Kurzbefehl::tastenaequivalent(37, "⌃⌥⇧⌘Ä"), "ä");
    // A key with a fixed equivalent ignores the display text altogether.
    EXPECT_EQ(Kurzbefehl::tastenaequivalent(96, "irgendwas"), "\uF708");
}

}  // namespace
}  // namespace scanner
