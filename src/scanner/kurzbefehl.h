#pragma once
// A keyboard shortcut as the user chose it, in the stored form shared with the other desktop: its
// virtual key code, its modifier mask (command 0x100, shift 0x200, option 0x800, control 0x1000)
// and its symbols ("⌃⌘L"). Here command is Ctrl, control is Super and option is Alt.

#include <QKeySequence>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "basis/vorgaben.h"

class QKeyEvent;

namespace scanner {

struct Kurzbefehl {
    enum class Platz { lupe, zwischenablage };

    static constexpr std::uint32_t command = 0x100;
    static constexpr std::uint32_t shift = 0x200;
    static constexpr std::uint32_t option = 0x800;
    static constexpr std::uint32_t control = 0x1000;

    std::uint32_t keyCode = 0;
    std::uint32_t modifiers = 0;
    std::string anzeige;

    bool operator==(const Kurzbefehl&) const = default;

    static const char* schluessel(Platz platz);
    // Alt+3 for the magnifier, Ctrl+Super+L for the clipboard lookup.
    static Kurzbefehl standard(Platz platz);

    // The slot's default when nothing usable is stored; an unusable value is left as it is.
    static Kurzbefehl laden(const basis::Benutzervorgaben& vorgaben, Platz platz);
    static void speichern(basis::Benutzervorgaben& vorgaben, Platz platz, const Kurzbefehl& kurzbefehl);

    // The shortcut of a key press, or none: without Ctrl, Super, Alt or Shift, for a key outside
    // the key table, and for Shift alone with a key that types a character, which as a
    // system-wide shortcut would take that character from every program.
    static std::optional<Kurzbefehl> ausEreignis(const QKeyEvent& ereignis);

    // The key equivalent the other desktop's menus take (UTF-8).
    static std::string tastenaequivalent(std::uint32_t keyCode, const std::string& anzeige);

    // What this desktop shows: "Strg+Umschalt+F5", "Alt+3", "Strg+Super+L".
    std::string beschriftung() const;
    // The same for menus.
    QKeySequence tastenfolge() const;
    // This desktop's word for a key or modifier by Qt's English name of it ("Ctrl" → "Strg",
    // "Meta" → "Super", "Del" → "Entf"), so that the menus' own keys read like the shortcuts;
    // null for names the shortcuts do not use.
    static const char* wortFuer(std::string_view qtName);
};

}  // namespace scanner
