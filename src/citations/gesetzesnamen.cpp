#include "citations/gesetzesnamen.h"

#include "basis/roman_numeral.h"
#include "basis/text.h"
#include "basis/zeichengrenzen.h"
#include "basis/zeichenklasse.h"
#include "citations/eu_rechtsakt.h"
#include "citations/gesetzeslisten.h"
#include "citations/randzeichen.h"
#include "citations/schreibweise.h"

#include <vector>

namespace citations::NormParser {
namespace {

using Lauf = Zeichentext::Lauf;

// No table key is this long, even allowing for case mapping and folding changing the length:
// such a word is rejected without reading it, so that a long word costs nothing per anchor.
bool zuLang(std::string_view text) { return text.size() > 4 * gesetzeslisten().laengsterSchluessel + 16; }

// The word and, when it ends in "es", "s" or "e" and keeps more than four characters without
// it, the word without that ending.
std::vector<std::string> wortvarianten(const std::string& wort) {
    std::vector<std::string> varianten{wort};
    const std::size_t zeichen = basis::zeichenZaehlen(wort);
    for (std::string_view endung : {std::string_view("es"), std::string_view("s"), std::string_view("e")}) {
        if (wort.ends_with(endung) && zeichen - endung.size() > 4) {
            varianten.push_back(wort.substr(0, wort.size() - endung.size()));
        }
    }
    return varianten;
}

std::optional<std::string> nachschlagen(const Texttabelle& tabelle, std::string_view schluessel) {
    auto eintrag = tabelle.find(schluessel);
    if (eintrag == tabelle.end()) return std::nullopt;
    return eintrag->second;
}

// A word read from `position`: its first character must pass `anfang`; the rest is the run of
// `lauf` after it, without trailing "-" (and "." when `auchPunkt`).
template <typename Anfang>
std::optional<std::string_view> wortDerArt(Leser& leser, Lauf lauf, bool auchPunkt, Anfang anfang) {
    const std::size_t von = leser.position;
    if (!anfang(von)) return std::nullopt;
    const std::size_t bis = leser.zeichen.ohneSchluss(von + 1, leser.zeichen.laufEnde(lauf, von + 1), auchPunkt);
    leser.position = bis;
    return leser.zeichen.teil(von, bis);
}

std::optional<std::string> langnameLesen(Leser& leser, bool mitEinfuehrungsgesetz);

// The law after "Einführungsgesetz zum": a written-out name, or else a known abbreviation.
std::optional<std::string> gesetzNachEinfuehrung(Leser& leser) {
    if (auto gesetz = langnameLesen(leser, false)) return gesetz;
    Merker merker(leser);
    auto gesetz = gesetzLesen(leser);
    if (!gesetz) return std::nullopt;
    auto bekannt = bekanntesGesetz(*gesetz);
    if (bekannt) merker.behalten();
    return bekannt;
}

std::optional<std::string> einfuehrungsgesetzLesen(Leser& leser, std::string_view wort, bool mitEinfuehrungsgesetz) {
    // Every form begins with "E"; most words are turned away before they are lower-cased.
    if (!mitEinfuehrungsgesetz || zuLang(wort) || !(wort.starts_with('E') || wort.starts_with('e'))) return std::nullopt;
    const auto& listen = gesetzeslisten();
    if (!listen.einfuehrungsgesetzWoerter.contains(basis::klein(wort))) return std::nullopt;
    Merker merker(leser);
    if (!leser.zeichen.leerraum(leser.position)) return std::nullopt;
    leser.leerraumUeberspringen();
    if (!leser.passt(schluesselwoerter().zumZurWoerter) || !leser.zeichen.leerraum(leser.position)) return std::nullopt;
    leser.leerraumUeberspringen();
    // An introductory act to an introductory act is in no table, so the law after "zum" is
    // read without looking for another one: that also bounds the nesting of hostile text.
    if (auto gesetz = gesetzNachEinfuehrung(leser)) {
        if (auto einfuehrung = nachschlagen(listen.einfuehrungsgesetze, *gesetz)) {
            merker.behalten();
            return einfuehrung;
        }
    }
    leser.gesetzUnaufgeloest = true;
    return std::nullopt;
}

std::optional<std::string> langnameLesen(Leser& leser, bool mitEinfuehrungsgesetz) {
    Merker merker(leser);
    auto erstes = wortLesen(leser);
    if (!erstes) return std::nullopt;
    if (auto einfuehrung = einfuehrungsgesetzLesen(leser, *erstes, mitEinfuehrungsgesetz)) {
        merker.behalten();
        return einfuehrung;
    }
    const std::size_t hinterErstem = leser.position;
    if (leser.zeichen.leerraum(leser.position)) {
        leser.leerraumUeberspringen();
        if (auto zweites = wortLesen(leser)) {
            if (auto gesetz = gesetzAusLangname(*erstes, *zweites)) {
                merker.behalten();
                return gesetz;
            }
        }
        leser.position = hinterErstem;
    }
    auto gesetz = gesetzAusLangname(*erstes);
    if (gesetz) merker.behalten();
    return gesetz;
}

// "SGB" followed by a book number in Roman numerals: "SGB V".
void sozialgesetzbuchErgaenzen(Leser& leser, std::string& gesetz) {
    const std::size_t hinterKuerzel = leser.position;
    leser.leerraumUeberspringen();
    if (auto buch = leser.roemischeZahlLesen()) {
        gesetz.append(" ").append(basis::RomanNumeral::format(*buch));
    } else {
        leser.position = hinterKuerzel;
    }
}

// A law that the source numbers with a Roman numeral after one blank: "EEMD-ZVAnl I", "WWSUVtrAnl VIII".
// Only a numeral from 1 to 20 standing alone counts, so "ABC Ia" or a numeral on the next line
// stays apart; a lookup that finds no law under the whole name tries it without the numeral.
void roemischeNummerErgaenzen(Leser& leser, std::string& gesetz) {
    const std::size_t hinterKuerzel = leser.position;
    if (!leser.steht(U' ')) return;
    ++leser.position;
    if (auto nummer = leser.roemischeZahlLesen()) {
        gesetz.append(" ").append(basis::RomanNumeral::format(*nummer));
    } else {
        leser.position = hinterKuerzel;
    }
}

// The rules of procedure of the federal government: "GO BReg".
void geschaeftsordnungErgaenzen(Leser& leser, std::string& gesetz) {
    const std::size_t hinterKuerzel = leser.position;
    if (!leser.zeichen.leerraum(leser.position)) return;
    leser.leerraumUeberspringen();
    if (kuerzelwortLesen(leser, true) == std::optional<std::string_view>("BReg")) {
        gesetz = "GO BReg";
    } else {
        leser.position = hinterKuerzel;
    }
}

bool istLandeszusatz(std::string_view wort) {
    const auto& zusaetze = gesetzeslisten().landesZusaetze;
    return wort.size() <= 8 && zusaetze.contains(wort);
}

std::string verbunden(const std::vector<std::string_view>& woerter) {
    std::string text;
    for (std::string_view wort : woerter) {
        if (!text.empty()) text += ' ';
        text += wort;
    }
    return text;
}

}  // namespace

std::optional<std::string> gesetzNachKette(Leser& leser) {
    if (auto gesetz = langnameLesen(leser)) return gesetz;
    if (auto gesetz = gesetzLesen(leser)) return gesetz;
    Merker merker(leser);
    if (!leser.passt(schluesselwoerter().derDesWoerter) || !leser.zeichen.leerraum(leser.position)) return std::nullopt;
    leser.leerraumUeberspringen();
    std::optional<std::string> gesetz = unionsrechtsaktLesen(leser);
    if (!gesetz) gesetz = langnameLesen(leser);
    // An ordinal before the name marks a numbered act ("der 18. BImSchV"), not an ordinary noun.
    if (!gesetz) gesetz = nummeriertesGesetzLesen(leser);
    if (!gesetz) {
        // After "der" or "des" an unknown word is more likely an ordinary noun ("der Satzung").
        const std::size_t vorKuerzel = leser.position;
        gesetz = gesetzLesen(leser);
        if (gesetz && !bekanntesGesetz(*gesetz)) {
            gesetz.reset();
            leser.position = vorKuerzel;
        }
    }
    if (gesetz) merker.behalten();
    return gesetz;
}

std::optional<std::string> gesetzLesen(Leser& leser) {
    if (auto rechtsakt = unionsrechtsaktLesen(leser)) return rechtsakt;
    if (auto landesgesetz = landesgesetzLesen(leser)) return landesgesetz;
    const std::size_t von = leser.position;
    Merker merker(leser);
    auto token = wortDerArt(leser, Lauf::buchstabenZiffernStrich, false, [&](std::size_t i) { return leser.zeichen.gross(i); });
    if (!token) return std::nullopt;
    // Beyond 14 characters only a known law is accepted, and no known law is that long.
    if (leser.position - von > 14 && zuLang(*token)) return std::nullopt;
    if (!siehtAusWieGesetz(*token)) return std::nullopt;
    std::string gesetz = gesetzKanonisch(*token);
    if (gross(gesetz) == "SGB") {
        sozialgesetzbuchErgaenzen(leser, gesetz);
    } else if (gesetz == "GO") {
        geschaeftsordnungErgaenzen(leser, gesetz);
    } else if (!bekanntesGesetz(gesetz)) {
        roemischeNummerErgaenzen(leser, gesetz);
    }
    merker.behalten();
    return gesetz;
}

std::optional<std::string> langnameLesen(Leser& leser) { return langnameLesen(leser, true); }

std::optional<std::string> einfuehrungsgesetzLesen(Leser& leser, std::string_view wort) {
    return einfuehrungsgesetzLesen(leser, wort, true);
}

std::optional<std::string> unionsrechtsaktLesen(Leser& leser) {
    const auto& woerter = schluesselwoerter();
    Merker merker(leser);
    Unionsrechtsakt::Art art;
    if (leser.passt(woerter.verordnungWoerter)) {
        art = Unionsrechtsakt::Art::verordnung;
    } else if (leser.passt(woerter.richtlinieWoerter)) {
        art = Unionsrechtsakt::Art::richtlinie;
    } else {
        return std::nullopt;
    }
    leser.leerraumUeberspringen();
    if (leser.steht(U'(')) {
        // "(EU)", "(EG)", "(EU, Euratom)"
        std::size_t i = leser.position + 1;
        const std::size_t grenze = i + 15;
        while (i < grenze && (leser.zeichen.buchstabe(i) || leser.zeichen.ist(i, U',') || leser.zeichen.ist(i, U' '))) ++i;
        if (!leser.zeichen.ist(i, U')')) return std::nullopt;
        leser.position = i + 1;
        leser.leerraumUeberspringen();
    }
    if (leser.passt(woerter.nrWoerter)) leser.leerraumUeberspringen();
    auto erste = leser.ziffernLesen();
    if (!erste || !leser.steht(U'/') || !leser.zeichen.numerisch(leser.position + 1)) return std::nullopt;
    ++leser.position;
    auto zweite = leser.ziffernLesen();
    if (leser.steht(U'/') && leser.zeichen.gross(leser.position + 1)) {
        ++leser.position;
        if (!leser.passt(woerter.unionsZusatzWoerter)) return std::nullopt;
    }
    merker.behalten();
    return Unionsrechtsakt::kurzname(art, *erste, *zweite);
}

std::optional<std::string> landesgesetzLesen(Leser& leser) {
    Merker merker(leser);
    std::vector<std::string_view> woerter;
    for (int k = 0; k < 4; ++k) {
        if (k > 0) {
            if (!leser.steht(U' ')) break;
            ++leser.position;
        }
        auto wort = kuerzelwortLesen(leser, k > 0);
        if (!wort) break;
        woerter.push_back(*wort);
        if (k > 0 && istLandeszusatz(*wort)) {
            merker.behalten();
            return gesetzKanonisch(verbunden(woerter));
        }
    }
    return std::nullopt;
}

std::optional<std::string> nummeriertesGesetzLesen(Leser& leser) {
    Merker merker(leser);
    auto ordinal = leser.ziffernLesen();
    if (!ordinal || !leser.steht(U'.') || !leser.zeichen.leerraum(leser.position + 1)) return std::nullopt;
    ++leser.position;
    leser.leerraumUeberspringen();
    auto gesetz = gesetzLesen(leser);
    if (!gesetz) return std::nullopt;
    merker.behalten();
    return *ordinal + ". " + *gesetz;
}

std::optional<std::string_view> wortLesen(Leser& leser) {
    return wortDerArt(leser, Lauf::buchstabenStrich, false, [&](std::size_t i) { return leser.zeichen.gross(i); });
}

std::optional<std::string_view> kuerzelwortLesen(Leser& leser, bool ersteZifferErlaubt) {
    return wortDerArt(leser, Lauf::kuerzel, true, [&](std::size_t i) {
        return leser.zeichen.gross(i) || (ersteZifferErlaubt && leser.zeichen.numerisch(i));
    });
}

std::optional<std::string> bekanntesGesetz(std::string_view text) {
    text = ohneRandzeichen(text);
    if (zuLang(text) || (istAscii(text) ? text.size() : basis::zeichenZaehlen(text)) < 2) return std::nullopt;
    const auto& listen = gesetzeslisten();
    if (listen.stoppwoerter.contains(text)) return std::nullopt;
    const std::string grossText = gross(text);
    if (auto gesetz = nachschlagen(listen.gesetzAliase, grossText)) return gesetz;
    if (auto gesetz = gesetzAusLangname(text)) return gesetz;
    return nachschlagen(listen.bekannteKuerzel, grossText);
}

bool siehtAusWieGesetz(std::string_view text) {
    text = ohneRandzeichen(text);
    const std::size_t zeichen = istAscii(text) ? text.size() : basis::zeichenZaehlen(text);
    if (zeichen < 2) return false;
    const auto& listen = gesetzeslisten();
    if (listen.stoppwoerter.contains(text) || listen.stoppwoerterGross.contains(gross(text))) return false;
    if (bekanntesGesetz(text)) return true;
    if (zeichen > 14) return false;
    const std::vector<std::size_t> anfaenge = basis::zeichenAnfaenge(text);
    std::size_t grosse = 0;
    for (std::size_t i = 0; i < zeichen; ++i) {
        if (basis::istGross(text.substr(anfaenge[i], anfaenge[i + 1] - anfaenge[i]))) {
            ++grosse;
        } else if (i == 0) {
            return false;
        }
    }
    return grosse > 1;
}

std::string gesetzKanonisch(std::string_view text) {
    const std::size_t blank = text.find(' ');
    std::vector<std::string_view> teile;
    for (std::string_view teil : {text.substr(0, blank), blank == std::string_view::npos ? std::string_view() : text.substr(blank + 1)}) {
        if (!teil.empty()) teile.push_back(teil);
    }
    if (teile.empty()) return std::string(text);
    std::string ergebnis = bekanntesGesetz(teile[0]).value_or(std::string(teile[0]));
    if (teile.size() == 2) ergebnis.append(" ").append(teile[1]);
    return ergebnis;
}

std::optional<std::string> gesetzAusLangname(std::string_view wort) {
    // Folding keeps the length of ASCII text: a short ASCII word is no written-out name.
    if (zuLang(wort) || (wort.size() < gesetzeslisten().kuerzesterLangname && istAscii(wort))) return std::nullopt;
    const auto& tabelle = gesetzeslisten().langnamenTabelle;
    for (const std::string& variante : wortvarianten(falten(wort))) {
        if (auto gesetz = nachschlagen(tabelle, variante)) return gesetz;
    }
    return std::nullopt;
}

std::optional<std::string> gesetzAusLangname(std::string_view erstes, std::string_view zweites) {
    if (zuLang(erstes) || zuLang(zweites)) return std::nullopt;
    // The first word is an adjective ("Bürgerlichen"): its stem takes each ending under which
    // the names are listed.
    const std::string adjektiv = falten(erstes);
    std::optional<std::string> stamm;
    for (std::string_view endung : {"en", "es", "er", "em", "e"}) {
        if (adjektiv.ends_with(endung)) {
            stamm = adjektiv.substr(0, adjektiv.size() - endung.size());
            break;
        }
    }
    if (!stamm) return std::nullopt;
    const auto& tabelle = gesetzeslisten().langnamenTabelle;
    const std::vector<std::string> varianten = wortvarianten(falten(zweites));
    for (std::string_view endung : {"es", "e", "er"}) {
        const std::string form = std::string(*stamm).append(endung).append(" ");
        for (const std::string& variante : varianten) {
            if (auto gesetz = nachschlagen(tabelle, form + variante)) return gesetz;
        }
    }
    return std::nullopt;
}

}  // namespace citations::NormParser
