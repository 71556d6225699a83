#include "citations/ocr_correction.h"

#include "basis/ganzzahl.h"
#include "basis/regex.h"
#include "basis/roman_numeral.h"
#include "basis/text.h"
#include "citations/gesetzeslisten.h"
#include "citations/gesetzesnamen.h"
#include "citations/randzeichen.h"

#include <unicode/utf8.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <unordered_set>
#include <utility>
#include <vector>

namespace citations::OCRCorrection {
namespace {

// Words after which a number is a citation for sure.
const std::unordered_set<std::string_view>& designatorWords() {
    static const std::unordered_set<std::string_view> woerter{
        "Abs.", "Absatz", "S.", "Satz", "Nr.", "Nummer", "Buchst.", "lit.", "Alt.", "Var.", "Hs."};
    return woerter;
}

// Currency and company-form words look like law abbreviations but prove nothing.
const std::unordered_set<std::string_view>& nonLawWords() {
    static const std::unordered_set<std::string_view> woerter{"EUR", "DM", "USD", "CHF", "GmbH", "KG", "OHG", "UG"};
    return woerter;
}

// Words after which a number counts a margin, a page, a footnote or an item, not a provision: a
// misread sign never stands there ("Rn. 58 12, 13", "Seite 85 929 ff.").
const std::unordered_set<std::string_view>& stellenWoerter() {
    static const std::unordered_set<std::string_view> woerter{
        "Rn.", "Rdn.", "Rdnr.", "Rnr.", "Randnr.", "Randnummer", "Randnummern", "Rz.", "Randziffer", "Randziffern",
        "Tz.", "Textziffer", "Textziffern", "Anm.", "Anmerkung", "Fn.", "Fußnote", "Fußnoten", "S.", "Seite", "Seiten",
        "Bl.", "Blatt", "Nr.", "Nummer", "Ziff.", "Ziffer", "Az.", "Aktenzeichen"};
    return woerter;
}

// Longer tails first, so "5111" becomes "5 III" rather than "511 I".
constexpr std::array<std::pair<std::string_view, std::string_view>, 4> numeralTails{{
    {"111", "III"}, {"11", "II"}, {"1", "I"}, {"4", "IV"}}};

// Replaces the matches from the last to the first, so that the places of the earlier ones stay
// valid. The repair sees the match and the unchanged input after it, and gives the new text of
// the whole match or nothing.
using Reparatur = std::function<std::optional<std::string>(const basis::Treffer&, std::string_view rest)>;

std::string ersetzeRueckwaerts(const basis::Regex& regex, std::string_view eingabe, const Reparatur& reparatur) {
    std::string text(eingabe);
    auto treffer = regex.alle(eingabe);
    for (auto it = treffer.rbegin(); it != treffer.rend(); ++it) {
        basis::Bereich ganz = it->bereich();
        if (auto neu = reparatur(*it, eingabe.substr(ganz.bis))) text.replace(ganz.von, ganz.laenge(), *neu);
    }
    return text;
}

// The whole match with one group replaced.
std::string mitGruppe(const basis::Treffer& t, std::size_t gruppe, std::string_view ersatz) {
    basis::Bereich ganz = t.bereich();
    basis::Bereich teil = t.bereich(gruppe);
    std::string_view text = t.gruppe();
    return std::string(text.substr(0, teil.von - ganz.von)) + std::string(ersatz) +
           std::string(text.substr(teil.bis - ganz.von));
}

// The first words of a text, split at Unicode white space (line breaks included).
std::vector<std::string_view> ersteWoerter(std::string_view rest, std::size_t hoechstens) {
    std::vector<std::string_view> woerter;
    std::size_t anfang = std::string_view::npos;
    const auto* bytes = reinterpret_cast<const uint8_t*>(rest.data());
    const auto laenge = static_cast<int32_t>(rest.size());
    for (int32_t i = 0; i < laenge && woerter.size() < hoechstens;) {
        auto vorher = static_cast<std::size_t>(i);
        UChar32 c = 0;
        U8_NEXT(bytes, i, laenge, c);
        if (c >= 0 && basis::istLeerraum(static_cast<char32_t>(c))) {
            if (anfang != std::string_view::npos) woerter.push_back(rest.substr(anfang, vorher - anfang));
            anfang = std::string_view::npos;
        } else if (anfang == std::string_view::npos) {
            anfang = vorher;
        }
    }
    if (anfang != std::string_view::npos && woerter.size() < hoechstens) woerter.push_back(rest.substr(anfang));
    return woerter;
}

// The last word of a text, split at Unicode white space.
std::string_view letztesWort(std::string_view text) {
    std::string_view wort;
    for (std::string_view w : ersteWoerter(text, std::string_view::npos)) wort = w;
    return wort;
}

// Whether the word before a match counts a margin, a page or a footnote: "(Rn. 58 12, 13)".
bool nachStellenwort(std::string_view davor) {
    return stellenWoerter().contains(ohneRandzeichen(letztesWort(davor), ",;:()["));
}

// A misread paragraph sign is repaired only where the number after it is no margin, page or
// footnote number.
std::string ersetzeZeichenRueckwaerts(const basis::Regex& regex, std::string_view eingabe, const Reparatur& reparatur) {
    return ersetzeRueckwaerts(regex, eingabe, [&](const basis::Treffer& t, std::string_view rest) {
        if (nachStellenwort(eingabe.substr(0, t.bereich().von))) return std::optional<std::string>();
        return reparatur(t, rest);
    });
}

// Whether one of the next three words shows that the number before them is cited.
bool citationFollows(std::string_view rest) {
    for (std::string_view roh : ersteWoerter(rest, 3)) {
        // A full stop stays: "Abs." is a designator only with it.
        const std::string_view wort = ohneRandzeichen(roh, ",;:()");
        if (designatorWords().contains(wort)) return true;
        if (nonLawWords().contains(wort)) continue;
        if (NormParser::siehtAusWieGesetz(wort)) return true;
    }
    return false;
}

// "8231" → "823 I": a Roman numeral read as ones (or "4") glued to a paragraph number. Only
// numbers above the highest plausible paragraph, 2500, are split, and only into one of them.
std::optional<std::string> splitNumeralTail(std::string_view ziffern) {
    auto wert = basis::ganzzahlLesen(ziffern);
    if (!wert || *wert <= 2500) return std::nullopt;
    for (auto [tail, numeral] : numeralTails) {
        if (!ziffern.ends_with(tail)) continue;
        std::string_view vorne = ziffern.substr(0, ziffern.size() - tail.size());
        auto paragraph = basis::ganzzahlLesen(vorne);
        if (paragraph && *paragraph >= 1 && *paragraph <= 2500) {
            return std::string(vorne) + " " + std::string(numeral);
        }
    }
    return std::nullopt;
}

std::string repairDoubleSectionSign(std::string_view text) {
    static const basis::Regex regex(
        R"((?<![\p{L}\d§])§([58&$S]) (\d{1,4}[a-z]?)(?=\s*,\s*\d{1,4}[a-z]?(?![\p{L}\d])))");
    return ersetzeZeichenRueckwaerts(regex, text, [](const basis::Treffer& t, std::string_view rest) {
        // "§S 1, 2" is more likely a list of ones than a misread "§§".
        std::string_view nummer = t.gruppe(2);
        bool nurEinsen = nummer.find_first_not_of('1') == std::string_view::npos;
        return !nurEinsen && citationFollows(rest) ? std::optional(mitGruppe(t, 1, "§")) : std::nullopt;
    });
}

// Whether the words after a cited number go on as its citation up to a law's name, on the same
// line: numbers, designators and what joins provisions, and then the law ("187 ff. BGB", "280 Abs.
// 1, 241 Abs. 2 BGB", "70 Abs. 1 VwGO"). Amounts ("85 000, 12 000 und 3 000 Euro"), a number that
// begins with a nought or is followed by a group of three digits, another citation's sign and any
// other word end it without a law: "58 12, 13 und § 242 BGB" may be marginal numbers whose "Rn."
// the lens's side cut off.
bool gesetzSchliesst(std::string_view rest) {
    static const std::unordered_set<std::string_view> verbindungen{
        "und", "oder", "bis", "ff.", "f.", "UAbs.", "Unterabs.", "Halbs.", ","};
    static const basis::Regex nummer(R"(^(?:[1-9]\d{0,3}[a-z]?|[IVX]{1,4}|[a-z])$)");
    static const basis::Regex tausender(R"(^\d{3}(?:[,.;:)]|$))");
    const auto woerter = ersteWoerter(rest.substr(0, rest.find('\n')), 16);
    for (std::size_t i = 0; i < woerter.size(); ++i) {
        const std::string_view wort = ohneRandzeichen(woerter[i], ",;:()");
        if (wort.empty() || verbindungen.contains(wort) || designatorWords().contains(wort)) continue;
        if (nummer.findet(wort)) {
            const bool gruppe = woerter[i] == wort && i + 1 < woerter.size() && tausender.findet(woerter[i + 1]);
            if (gruppe) return false;
            continue;
        }
        return !nonLawWords().contains(wort) && NormParser::siehtAusWieGesetz(wort);
    }
    return false;
}

// Whether the citation that follows names more than one provision before its law: a list, a
// range or "ff." („88 187 ff. BGB“, „§8 280 Abs. 1, 241 Abs. 2 BGB“). Only then does a double
// sign fit where a single one was not read.
bool severalFollow(std::string_view rest) {
    static const basis::Regex mehrere(R"(^[^\n;]{0,40}?(?:,|\bff?\.|\bund\b|\bbis\b|\boder\b))");
    return mehrere.findet(rest);
}

// The sans fonts' "§§" read as two to four fives and eights ("88", "85", "858", "5858"), as "§8" or
// "§5", as a "§" with one to three more signs, fives and eights ("§8§", "§58", "§§8§", "8§8§"), or
// as "§$". The double sign comes back only where a number and, further on, a law follow and
// several provisions are named, or where the second sign was read as two characters or more, or as
// a character that never follows a "§": a number glued to the sign and another number after it
// („§58 73 BGB“) is no single citation, while a real „§ 58 Abs. 1“ or „§58 Abs. 1“ has no second
// number. A first number of ones only ("§8 11, 12") is left to the list repair's caution.
//
// A "§8" or "§5" before one provision is a single sign whose lower curve was read as a digit, as
// where the lens's lower edge cuts its tip: whether one sign or two were printed, the provision
// cited is the number after it, never the glued digit.
std::string repairMisreadDoubleSign(std::string_view text) {
    static const basis::Regex regex(
        R"((?<![\p{L}\d§.,])([58]?§[58§$]{1,3}|[58]{2,4}) ([1-9]\d{0,3}[a-z]?)(?!\d))");
    return ersetzeZeichenRueckwaerts(regex, text, [](const basis::Treffer& t, std::string_view rest) {
        const std::string_view zeichen = t.gruppe(1);
        if (zeichen == "§§") return std::optional<std::string>();
        // A number of ones only may be a Roman numeral ("§8 11" for "§ 8 II"), unless a designator
        // follows it at once ("§8 11 Abs. 1").
        std::string_view nummer = t.gruppe(2);
        const auto danach = ersteWoerter(rest, 1);
        const bool bezeichnet = !danach.empty() && designatorWords().contains(danach.front());
        if (nummer.find_first_not_of('1') == std::string_view::npos && !bezeichnet) return std::optional<std::string>();
        if (!gesetzSchliesst(rest)) return std::optional<std::string>();
        // Runs of fives and eights ("85", "58", "588", "5858") stand in amounts too („85 200 Euro und
        // …“, „58 200,00“): but for "88" and "858", only "ff." or a list right after the number proves
        // them a sign.
        static const basis::Regex gleichDanach(R"(^(?:\s*ff?\.|\s*,\s+\d))");
        const bool ziffern = zeichen.find("§") == std::string_view::npos && zeichen.find('$') == std::string_view::npos;
        if (ziffern && zeichen != "88" && zeichen != "858" && !gleichDanach.findet(rest)) return std::optional<std::string>();
        // "§8§", "§5§", "§58", "§85", "§88", "§§8", "§§8§", "8§8§", "§58§", "§$": the second sign read as
        // two or three characters, or as one no text puts there
        const bool eindeutig = (!ziffern && zeichen.size() > 3) || zeichen == "§$";
        if (eindeutig || severalFollow(rest)) return std::optional(mitGruppe(t, 1, "§§"));
        if (zeichen == "§8" || zeichen == "§5") return std::optional(mitGruppe(t, 1, "§"));
        return std::optional<std::string>();
    });
}

// A small "l" read as a capital "I" inside a law's abbreviation right after the cited number
// („§ 8 Abs. 1 PoIG NRW“): where the word with a small "l" is a known law and the word as read is not.
std::string repairSmallL(std::string_view text) {
    static const basis::Regex regex(R"((?<=\d |\d[a-z] )(\p{Lu}\p{L}*\p{Ll}I\p{L}*)(?![\p{L}\d]))");
    static const basis::Regex grossesI(R"((?<=\p{Ll})I)");
    return ersetzeRueckwaerts(regex, text, [](const basis::Treffer& t, std::string_view) {
        std::string wort(t.gruppe(1));
        // One byte for one: the places found stay valid.
        for (const auto& i : grossesI.alle(t.gruppe(1))) wort[i.bereich().von] = 'l';
        // Only into a law the parser knows: "WpIG" is a law of its own, whatever "WplG" looks like.
        const bool bekannt = NormParser::bekanntesGesetz(wort) && !NormParser::bekanntesGesetz(t.gruppe(1));
        return bekannt ? std::optional(wort) : std::nullopt;
    });
}

// What the recogniser reads for what is printed in a law's abbreviation: a serif "V" or "w" read
// twice ("VY", "VwWVfG") before either is read as another letter.
constexpr std::array<std::pair<std::string_view, std::string_view>, 9> verwechslungen{{
    {"VY", "V"}, {"WwW", "w"}, {"Ww", "w"}, {"wW", "w"}, {"Y", "V"}, {"I", "l"}, {"l", "I"}, {"0", "O"}, {"rn", "m"}}};

// Every spelling of `wort` with any of its confusable places read back, the word itself first.
// Abbreviations are short; a word with more places than a few is left as it stands.
std::vector<std::string> lesarten(std::string_view wort) {
    std::vector<std::pair<std::size_t, std::size_t>> stellen;  // place, index of the confusion
    for (std::size_t i = 0; i < wort.size();) {
        std::size_t laenge = 1;
        for (std::size_t v = 0; v < verwechslungen.size(); ++v) {
            if (!wort.substr(i).starts_with(verwechslungen[v].first)) continue;
            stellen.emplace_back(i, v);
            laenge = verwechslungen[v].first.size();
            break;
        }
        i += laenge;
    }
    if (stellen.size() > 6) return {std::string(wort)};
    std::vector<std::string> ergebnis;
    for (std::size_t auswahl = 0; auswahl < (std::size_t{1} << stellen.size()); ++auswahl) {
        std::string lesart;
        std::size_t bisher = 0;
        for (std::size_t k = 0; k < stellen.size(); ++k) {
            if (!(auswahl & (std::size_t{1} << k))) continue;
            const auto [stelle, v] = stellen[k];
            lesart.append(wort.substr(bisher, stelle - bisher)).append(verwechslungen[v].second);
            bisher = stelle + verwechslungen[v].first.size();
        }
        ergebnis.push_back(lesart.append(wort.substr(bisher)));
    }
    return ergebnis;
}

// An abbreviation right after the cited number (or its letter, "lit. f") that names no law the
// parser knows, but exactly one once the recogniser's usual confusions are read back („§ 23 Nr. 1
// GYG“, „§ 91 ZP0“, „§ 20 UrnwG“), is that law's.
std::string repairConfusedLaw(std::string_view text) {
    static const basis::Regex regex(R"((?<=\d |\d[a-z] |lit\. [a-z] )([\p{Lu}0][\p{L}\d]*)(?![\p{L}\d-]))");
    return ersetzeRueckwaerts(regex, text, [](const basis::Treffer& t, std::string_view) {
        const std::string_view wort = t.gruppe(1);
        if (NormParser::bekanntesGesetz(wort)) return std::optional<std::string>();
        // The next word run into the law where the engine read no blank („§ 92 Abs. 2 ZPOim“): a
        // known law that ends in a capital, then two to four small letters.
        static const basis::Regex angehaengt(R"(^(.*\p{Lu})(\p{Ll}{2,4})$)");
        if (const auto teile = angehaengt.suchen(wort); teile && NormParser::bekanntesGesetz(teile->gruppe(1)))
            return std::optional(std::string(teile->gruppe(1)) + " " + std::string(teile->gruppe(2)));
        std::optional<std::string> gefunden, gesetz;
        for (const std::string& lesart : lesarten(wort)) {
            const auto bekannt = NormParser::bekanntesGesetz(lesart);
            if (!bekannt) continue;
            if (gesetz && *gesetz != *bekannt) return std::optional<std::string>();
            gefunden = lesart;
            gesetz = bekannt;
        }
        return gefunden;
    });
}

// A Land's suffix with its "V" read as "Y" („§ 1 KAG M-Y“): no suffix holds a "Y", and one that
// becomes a known suffix with a "V" in its place is that suffix, where a law's name stands before it.
std::string repairLandSuffix(std::string_view text) {
    static const basis::Regex regex(R"((?<![\p{L}\d])(\p{Lu}[\p{L}\d-]*) ([\p{Lu}-]*Y[\p{Lu}-]*)(?![\p{L}\d-]))");
    return ersetzeRueckwaerts(regex, text, [](const basis::Treffer& t, std::string_view) {
        std::string zusatz(t.gruppe(2));
        std::replace(zusatz.begin(), zusatz.end(), 'Y', 'V');
        if (!NormParser::siehtAusWieGesetz(t.gruppe(1)) || !NormParser::gesetzeslisten().landesZusaetze.contains(zusatz))
            return std::optional<std::string>();
        return std::optional(mitGruppe(t, 2, zusatz));
    });
}

// The year of a Union act's number split by a blank („RL 201 1/83/EU“): sans fonts set a "1"
// so wide apart that the engine reads a gap. Only four digits of a year from 1950 to 2099,
// right after the act's kind and before "/" and its number, are joined.
std::string repairSplitActYear(std::string_view text) {
    static const basis::Regex regex(
        R"((?<![\p{L}\d])((?:RL|Richtlinie|VO|Verordnung|\((?:EU|EG|EWG)\)) )(\d{1,3}) (\d{1,3})(?=/\d))");
    return ersetzeRueckwaerts(regex, text, [](const basis::Treffer& t, std::string_view) {
        const std::string jahr = std::string(t.gruppe(2)) + std::string(t.gruppe(3));
        const auto wert = basis::ganzzahlLesen(jahr);
        if (jahr.size() != 4 || !wert || *wert < 1950 || *wert > 2099) return std::optional<std::string>();
        return std::optional(std::string(t.gruppe(1)) + jahr);
    });
}

std::string repairSectionSign(std::string_view text) {
    static const basis::Regex regex(R"((?<![\p{L}\d§.,])([8&$S]) (\d{1,4}[a-z]?)(?![\d.]))");
    return ersetzeZeichenRueckwaerts(regex, text, [](const basis::Treffer& t, std::string_view rest) {
        return citationFollows(rest) ? std::optional(mitGruppe(t, 1, "§")) : std::nullopt;
    });
}

// A "§" read as "5" before a number and a paragraph's designator („5 92 Abs. 2 ZPO“). A five
// before a number is common (amounts, lists, "Nr. 5"), one right before a cited paragraph number
// and "Abs." is not; after a designator, another number or a list's comma it stays.
std::string repairFiveAsSectionSign(std::string_view text) {
    static const basis::Regex regex(
        R"((?<![\p{L}\d§.,;])(?<![\d.,;] )(?<![Ss]atz )(?<!Nummer )(?<!Anlage )(?<!Artikel )5 (?=\d{1,4}[a-z]? (?:Abs\.|Absatz) \d))");
    return ersetzeZeichenRueckwaerts(regex, text, [](const basis::Treffer&, std::string_view) {
        return std::optional<std::string>("§ ");
    });
}

// A designator misread between a cited number and the next one: the full stop of "Abs." as a comma
// („§ 92 Abs, 2“), the "r" of "Nr." as a "T" („Abs. 1 NT. 2“). No law writes either there. And a
// list's comma read as a full stop after the first number of a "§§" („§§ 73. 73c StGB“): the double
// sign promises another provision, and no sentence goes on with a number.
std::string repairMisreadDesignators(std::string_view text) {
    static const basis::Regex regex(
        R"((?<=\d )(Abs,|NT\.)(?= \d)|(?<=§§ \d{1,4}|§§ \d{1,4}[a-z])(\.)(?= \d{1,4}[a-z]?(?![\d.,])))");
    return ersetzeRueckwaerts(regex, text, [](const basis::Treffer& t, std::string_view) {
        if (t.hat(2)) return std::optional<std::string>(",");
        return std::optional<std::string>(t.gruppe(1) == "Abs," ? "Abs." : "Nr.");
    });
}

std::string repairBarNumerals(std::string_view text) {
    static const basis::Regex regex(R"((?<=\d)(\s{0,2})([|Il](?:[|Il]){0,3})(?![\p{L}\d]))");
    return ersetzeRueckwaerts(regex, text, [](const basis::Treffer& t, std::string_view) {
        // Without a bar, "Il" after a number may be a word; the bar proves the misreading.
        std::string_view lauf = t.gruppe(2);
        if (lauf.find('|') == std::string_view::npos) return std::optional<std::string>();
        std::string roemisch(lauf);
        for (char& c : roemisch) {
            if (c == '|' || c == 'l') c = 'I';
        }
        return std::optional(std::string(t.gruppe(1)) + roemisch);
    });
}

std::string repairDesignatorNumerals(std::string_view text) {
    static const basis::Regex regex(
        R"((Abs\.|Absatz|S\.|Satz|Nr\.|Nummer|Var\.|Variante|Alt\.|Alternative|Hs\.|Halbsatz)(\s*)([IlV]{1,4})(?![\p{L}]))");
    return ersetzeRueckwaerts(regex, text, [](const basis::Treffer& t, std::string_view) {
        std::string numeral(t.gruppe(3));
        for (char& c : numeral) {
            if (c == 'l') c = 'I';
        }
        auto wert = basis::RomanNumeral::parse(numeral);
        if (!wert || *wert < 1 || *wert > 20) return std::optional<std::string>();
        return std::optional(std::string(t.gruppe(1)) + std::string(t.gruppe(2)) + std::to_string(*wert));
    });
}

std::string repairLongNumbers(std::string_view text) {
    static const basis::Regex regex(R"((§§?\s*)(\d{4,}))");
    return ersetzeRueckwaerts(regex, text, [](const basis::Treffer& t, std::string_view) {
        auto geteilt = splitNumeralTail(t.gruppe(2));
        return geteilt ? std::optional(std::string(t.gruppe(1)) + *geteilt) : std::nullopt;
    });
}

}  // namespace

std::string correct(std::string_view text) {
    // The order matters: the "§" written by the first repair keeps the second from reading
    // "§8 12" again, and the numerals written by the last are not turned back into digits.
    std::string ergebnis = repairMisreadDesignators(text);
    ergebnis = repairFiveAsSectionSign(ergebnis);
    ergebnis = repairMisreadDoubleSign(ergebnis);
    ergebnis = repairDoubleSectionSign(ergebnis);
    ergebnis = repairSectionSign(ergebnis);
    ergebnis = repairSmallL(ergebnis);
    ergebnis = repairConfusedLaw(ergebnis);
    ergebnis = repairLandSuffix(ergebnis);
    ergebnis = repairSplitActYear(ergebnis);
    ergebnis = repairBarNumerals(ergebnis);
    ergebnis = repairDesignatorNumerals(ergebnis);
    return repairLongNumbers(ergebnis);
}

}  // namespace citations::OCRCorrection
