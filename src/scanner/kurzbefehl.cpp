/*
 * Turns a key press into the stored form of a shortcut, and that form into the texts that the user
 * and Qt read. ausEreignis builds key code, mask and symbols together; speichern and laden carry
 * the three through the settings. The readable forms are put together again from the mask, the
 * constant key and modifier tables, and the key name that tastenname cuts out of the symbols. The
 * functions share no changing state.
 */
#include "scanner/kurzbefehl.h"

#include <QKeyEvent>
#include <QString>
#include <array>
#include <limits>

#include "plattform/tastensymbole.h"

namespace scanner {

namespace {

// One row per key, so that it can be found by key code, by stored symbol or by Qt name and then
// rendered in the other forms.
struct BenannteTaste {
    std::uint32_t keyCode;
    const char* name;          // in the stored symbols
    char32_t aequivalent;      // the other desktop's menu key
    const char* beschriftung;  // on this desktop
    const char* qtName;        // for QKeySequence
};

// The named keys of the shortcut recorder; every other key of the key table types a character.
constexpr std::array<BenannteTaste, 22> benannteTasten{{
    {49, "Leertaste", U' ', "Leertaste", "Space"},
    {36, "↩", U'\r', "Eingabe", "Return"},
    {48, "⇥", U'\t', "Tab", "Tab"},
    {51, "⌫", U'\b', "Rücktaste", "Backspace"},
    {117, "⌦", U'\x7f', "Entf", "Del"},
    {53, "⎋", U'\x1b', "Esc", "Esc"},
    {123, "←", U'\uF702', "←", "Left"},
    {124, "→", U'\uF703', "→", "Right"},
    {126, "↑", U'\uF700', "↑", "Up"},
    {125, "↓", U'\uF701', "↓", "Down"},
    {122, "F1", U'\uF704', "F1", "F1"},
    {120, "F2", U'\uF705', "F2", "F2"},
    {99, "F3", U'\uF706', "F3", "F3"},
    {118, "F4", U'\uF707', "F4", "F4"},
    {96, "F5", U'\uF708', "F5", "F5"},
    {97, "F6", U'\uF709', "F6", "F6"},
    {98, "F7", U'\uF70A', "F7", "F7"},
    {100, "F8", U'\uF70B', "F8", "F8"},
    {101, "F9", U'\uF70C', "F9", "F9"},
    {109, "F10", U'\uF70D', "F10", "F10"},
    {103, "F11", U'\uF70E', "F11", "F11"},
    {111, "F12", U'\uF70F', "F12", "F12"},
}};

constexpr std::uint32_t leertaste = 49;

// Null means the key has no row, which callers take as a key whose name is in the display text.
const BenannteTaste* benannt(std::uint32_t keyCode) {
    for (const auto& t : benannteTasten)
        if (t.keyCode == keyCode) return &t;
    return nullptr;
}

const BenannteTaste* benanntNachName(const std::string& name) {
    for (const auto& t : benannteTasten)
        if (name == t.name) return &t;
    return nullptr;
}

// The symbols in the order ⌃ ⌥ ⇧ ⌘.
struct Symbol {
    std::uint32_t maske;
    const char* zeichen;
};
// ausEreignis appends in this order, so the mask 0x1100 always gives "⌃⌘".
constexpr std::array<Symbol, 4> symbole{{
    {Kurzbefehl::control, "⌃"},
    {Kurzbefehl::option, "⌥"},
    {Kurzbefehl::shift, "⇧"},
    {Kurzbefehl::command, "⌘"},
}};

// This desktop's order: Strg, Alt, Umschalt, Super.
struct Beschriftung {
    std::uint32_t maske;
    const char* wort;
    const char* qtName;
};
constexpr std::array<Beschriftung, 4> beschriftungen{{
    {Kurzbefehl::command, "Strg", "Ctrl"},
    {Kurzbefehl::option, "Alt", "Alt"},
    {Kurzbefehl::shift, "Umschalt", "Shift"},
    {Kurzbefehl::control, "Super", "Meta"},
}};

// The display text without its leading modifier symbols.
std::string tastenname(const std::string& anzeige) {
    std::size_t i = 0;
    // Passes repeat until one strips nothing, so the symbols may stand in any order: "⌘⌃L" loses ⌘
    // in the first pass, ⌃ in the second, and "L" is left.
    for (bool weiter = true; weiter;) {
        weiter = false;
        for (const auto& s : symbole) {
            const std::string z = s.zeichen;
            if (anzeige.compare(i, z.size(), z) == 0) {
                i += z.size();
                weiter = true;
            }
        }
    }
    return anzeige.substr(i);
}

// None when the entry is absent, holds another type than long long, or lies outside 32 bits; the
// cast therefore cannot cut a value short.
std::optional<std::uint32_t> vorzeichenlos(const basis::Woerterbuch& w, const char* schluessel) {
    auto it = w.find(schluessel);
    if (it == w.end()) return std::nullopt;
    const auto* zahl = std::get_if<long long>(&it->second);
    if (!zahl || *zahl < 0 || *zahl > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
    return static_cast<std::uint32_t>(*zahl);
}

}  // namespace

const char* Kurzbefehl::schluessel(Platz platz) {
    return platz == Platz::lupe ? "TSKurzbefehlScanner" : "TSKurzbefehlZwischenablage";
}

Kurzbefehl Kurzbefehl::standard(Platz platz) {
    if (platz == Platz::lupe) return {20, option, "⌥3"};
    return {37, control | command, "⌃⌘L"};
}

Kurzbefehl Kurzbefehl::laden(const basis::Benutzervorgaben& vorgaben, Platz platz) {
    const auto w = vorgaben.woerterbuch(schluessel(platz));
    if (!w) return standard(platz);
    const auto code = vorzeichenlos(*w, "keyCode");
    const auto maske = vorzeichenlos(*w, "modifiers");
    const auto it = w->find("anzeige");
    const auto* anzeige = it == w->end() ? nullptr : std::get_if<std::string>(&it->second);
    // One unusable part discards all three, so a stored key is never combined with the default's
    // mask or symbols.
    if (!code || !maske || !anzeige || anzeige->empty()) return standard(platz);
    return {*code, *maske, *anzeige};
}

void Kurzbefehl::speichern(basis::Benutzervorgaben& vorgaben, Platz platz, const Kurzbefehl& k) {
    // The numbers are widened to long long because vorzeichenlos accepts no other type when they
    // are read back.
    vorgaben.setzen(schluessel(platz), basis::Woerterbuch{{"keyCode", static_cast<long long>(k.keyCode)},
                                                          {"modifiers", static_cast<long long>(k.modifiers)},
                                                          {"anzeige", k.anzeige}});
}

std::optional<Kurzbefehl> Kurzbefehl::ausEreignis(const QKeyEvent& ereignis) {
    const Qt::KeyboardModifiers m = ereignis.modifiers();
    std::uint32_t maske = 0;
    if (m & Qt::ControlModifier) maske |= command;
    if (m & Qt::MetaModifier) maske |= control;
    if (m & Qt::AltModifier) maske |= option;
    if (m & Qt::ShiftModifier) maske |= shift;
    if (maske == 0) return std::nullopt;

    // The key symbol the X server reported for the press.
    const std::uint32_t symbol = ereignis.nativeVirtualKey();
    const auto code = plattform::tastencode(symbol);
    if (!code) return std::nullopt;
    const BenannteTaste* taste = benannt(*code);
    // The space bar has a row in the table yet types a character, so it is named here: Shift+F5
    // passes, Shift+Space and Shift+A do not.
    if (maske == shift && (!taste || *code == leertaste)) return std::nullopt;

    std::string name;
    if (taste) {
        name = taste->name;
    } else {
        const auto kleines = plattform::tastensymbol(*code);
        // Upper case is the stored spelling, "l" becoming "L"; tastenaequivalent lowers it again.
        name = QString(QChar(static_cast<char16_t>(*kleines))).toUpper().toStdString();
    }
    std::string anzeige;
    for (const auto& s : symbole)
        if (maske & s.maske) anzeige += s.zeichen;
    return Kurzbefehl{*code, maske, anzeige + name};
}

std::string Kurzbefehl::tastenaequivalent(std::uint32_t keyCode, const std::string& anzeige) {
    // For a named key the code decides and the display text is ignored; otherwise "⌃⌘L" yields
    // "l".
    if (const BenannteTaste* t = benannt(keyCode)) return QString::fromUcs4(&t->aequivalent, 1).toStdString();
    return QString::fromStdString(tastenname(anzeige)).toLower().toStdString();
}

std::string Kurzbefehl::beschriftung() const {
    std::string text;
    for (const auto& b : beschriftungen)
        if (modifiers & b.maske) text += std::string(b.wort) + "+";
    const std::string name = tastenname(anzeige);
    // Looked up by the symbol in the display text, not by keyCode. A name without a row is shown
    // as it stands: 0x1100 with "⌃⌘L" gives "Strg+Super+L".
    const BenannteTaste* t = benanntNachName(name);
    return text + (t ? t->beschriftung : name);
}

QKeySequence Kurzbefehl::tastenfolge() const {
    QString text;
    for (const auto& b : beschriftungen)
        if (modifiers & b.maske) text += QString::fromLatin1(b.qtName) + QLatin1Char('+');
    const BenannteTaste* t = benannt(keyCode);
    text += t ? QString::fromLatin1(t->qtName) : QString::fromStdString(tastenname(anzeige));
    // PortableText expects Qt's English names whatever the locale, hence the separate qtName
    // columns; the displayed words would not parse here.
    return QKeySequence::fromString(text, QKeySequence::PortableText);
}

// Modifiers are searched before keys. The result points to a string literal, so callers may keep
// it and must not free it.
const char* Kurzbefehl::wortFuer(std::string_view qtName) {
    for (const auto& b : beschriftungen)
        if (qtName == b.qtName) return b.wort;
    for (const auto& t : benannteTasten)
        if (qtName == t.qtName) return t.beschriftung;
    return nullptr;
}

}  // namespace scanner
