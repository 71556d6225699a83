/*
 * Splits a heading into designation and title with a fixed series of patterns: the first that
 * matches at the start gives the designation, and what follows the match becomes the title. The
 * patterns are put together from shared pieces and compiled once, on first use, except in
 * wiederholtTitel(), which builds one for each title it tries.
 */
#include "normtext/voris_kopf.h"

#include "basis/regex.h"
#include "basis/text.h"
#include "basis/zeichenklasse.h"

#include <optional>

namespace normtext::VorisKopf {
namespace {

using basis::Regex;

// Pieces shared by the heading patterns.
constexpr std::string_view roemisch =
    R"((?-i:(?=[IVXLCDM])M{0,3}(?:CM|CD|D?C{0,3})(?:XC|XL|L?X{0,3})(?:IX|IV|V?I{0,3})))";
// A letter suffix glued to the number, or after one blank when lower case and alone („5 a“).
constexpr std::string_view zusatz = R"((?:[a-zA-Z]|\s(?-i:[a-z])(?!\p{L})))";
constexpr std::string_view zahl = R"(\d+(?:\.\d+)?)";

std::string s(std::string_view teil) { return std::string(teil); }

// Needs white space or the end after the numeral: „Artikel IV“ matches, „Artikel IVa“ does not.
// „Artikel iv“ fails as well, since the numeral switches case sensitivity back on.
const Regex& roemischeNummer() {
    static const Regex muster(R"(^\s*(?:Artikel\s+|Art\.\s*|Art\s+|Abschnitt\s+)()" + s(roemisch) + R"()(?=\s|$))",
                              Regex::ohneGrossKlein);
    return muster;
}

// „§ 5 a“ gives the groups „5“ and „ a“, while in „§ 5 an“ the a begins a word and stays out. The
// character after the number is only looked at, so it remains in the rest of the heading.
const Regex& nummer() {
    static const Regex muster(R"(^\s*(?:§+\s*|Artikel\s+|Art\.\s*|Art\s+|Abschnitt\s+)()" + s(zahl) + ")(" + s(zusatz) +
                                  R"()?(?=\s|$|[–—-]|[:.]))",
                              Regex::ohneGrossKlein);
    return muster;
}

const Regex& anhangZuAnlage() {
    static const Regex muster(R"(^\s*Anhang\s+zu\s+Anlage\s+()" + s(zahl) + "(?:" + s(zusatz) +
                                  R"()?|(?:(?-i:[A-Z])))(?=\s|$|[–—-]|[:]))",
                              Regex::ohneGrossKlein);
    return muster;
}

// "Anhang" or "Anlage", optionally followed by a dotted number, a plain number, a Roman numeral
// or a capital letter (groups 1 to 4).
std::string anhangMuster(std::string_view wort) {
    // The number part is optional as a whole, and a match must end at a boundary: in „Anhang
    // Muster“ the M is followed by a letter, so only the bare word matches. Roman numerals come
    // before capitals, so „Anlage C“ fills group 3 and „Anlage B“ group 4.
    return R"(^\s*)" + s(wort) + R"((?:\s+(?:(\d+\.\d+(?:)" + s(zusatz) + R"()?)|(\d+(?:)" + s(zusatz) +
           R"()?)(?!\.)|()" + s(roemisch) + R"()|((?-i:[A-Z]))))?(?=\s|$|[–—-]|[:]))";
}

const Regex& anhang() {
    static const Regex muster(anhangMuster("Anhang"), Regex::ohneGrossKlein);
    return muster;
}

const Regex& anlage() {
    static const Regex muster(anhangMuster("Anlage"), Regex::ohneGrossKlein);
    return muster;
}

const Regex& strich() {
    static const Regex muster(R"(^[-–—]\s+)");
    return muster;
}

std::string ohneLeerraum(std::string_view text) {
    static const Regex leerraum(R"(\s+)");
    return leerraum.ersetzen(text, "");
}

std::optional<std::pair<std::string, basis::Treffer>> bezeichnungFinden(std::string_view kopf) {
    if (auto t = roemischeNummer().suchen(kopf)) return std::pair{s(t->gruppe(1)), *t};
    if (auto t = nummer().suchen(kopf)) {
        std::string bez = s(t->gruppe(1));
        if (t->hat(2)) bez += ohneLeerraum(t->gruppe(2));
        return std::pair{basis::klein(bez), *t};
    }
    // Has to precede anhang(), which would accept the same heading as a bare „Anhang“.
    if (auto t = anhangZuAnlage().suchen(kopf)) return std::pair{"Anhang zu Anlage " + zusatzNormieren(t->gruppe(1)), *t};
    if (auto t = anhang().suchen(kopf)) return std::pair{anlagenBez("Anhang", *t), *t};
    if (auto t = anlage().suchen(kopf)) return std::pair{anlagenBez("Anlage", *t), *t};
    return std::nullopt;
}

}  // namespace

std::pair<std::string, std::string> zerlegen(std::string_view kopf) {
    auto fund = bezeichnungFinden(kopf);
    if (!fund) return {"", s(kopf)};
    // „Artikel IV – Schlussbestimmungen“ leaves „– Schlussbestimmungen“ here, and the next step
    // removes the dash.
    std::string titel = basis::trimmen(kopf.substr(fund->second.bereich().bis));
    if (auto dash = strich().suchen(titel)) titel = basis::trimmen(std::string_view(titel).substr(dash->bereich().bis));
    if (titel.empty()) titel = s(kopf);
    return {fund->first, titel};
}

std::string bez(std::string_view kopf) { return zerlegen(kopf).first; }
std::string titel(std::string_view kopf) { return zerlegen(kopf).second; }

bool wiederholtTitel(std::string_view text, const std::vector<std::string>& titel) {
    static const std::string bezeichnung = R"(^\s*(?:§+\s*|Artikel\s+|Art\.\s*|Art\s+)(?:)" + s(zahl) + s(zusatz) + "?|" +
                                    s(roemisch) + R"()\s+)";
    for (const auto& t : titel) {
        std::string getrimmt = basis::trimmen(t);
        if (getrimmt.empty()) continue;
        try {
            // The title is escaped so that brackets or dots in it count literally, and it must end
            // the text or be followed by a dash: „§ 1 Geltungsbereich – Zweck“ repeats
            // „Geltungsbereich“, „§ 1 Geltungsbereich des Gesetzes“ does not.
            Regex muster(bezeichnung + Regex::maskieren(getrimmt) + R"((?:\s*$|\s+[-–—]\s))", Regex::ohneGrossKlein);
            if (muster.findet(text)) return true;
        } catch (const std::invalid_argument&) {
            // A title whose pattern is rejected is passed over, and the others are still tried.
            continue;
        }
    }
    return false;
}

std::string zusatzNormieren(std::string_view zusatz) {
    std::string ohne = ohneLeerraum(zusatz);
    if (!ohne.empty() && basis::istNumerisch(basis::zeichenListe(ohne).front())) return basis::klein(ohne);
    return ohne;
}

std::string anlagenBez(std::string_view wort, const basis::Treffer& treffer) {
    if (treffer.hat(1)) return s(wort) + " " + zusatzNormieren(treffer.gruppe(1));
    if (treffer.hat(2)) return s(wort) + " " + zusatzNormieren(treffer.gruppe(2));
    if (treffer.hat(3)) return s(wort) + " " + s(treffer.gruppe(3));
    if (treffer.hat(4)) return s(wort) + " " + s(treffer.gruppe(4));
    return s(wort);
}

}  // namespace normtext::VorisKopf
