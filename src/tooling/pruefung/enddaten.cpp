/*
 * Finds end dates in German legal text with regular expressions assembled from shared fragments,
 * and turns the captured date into ISO form through Geltung::isoDatum. In the patterns that yield
 * a date, group 1 is the date, so any group added to a fragment must be non-capturing. Each
 * compiled pattern is a function-local static, built on first use and then shared. Wording and
 * status comments go through separate rules, because a comment may name either the last day in
 * force or the first day out of force.
 */
#include "tooling/pruefung/enddaten.h"

#include <chrono>
#include <cstdio>

#include "basis/datum.h"
#include "basis/text.h"
#include "tooling/portal/geltung.h"

namespace tooling {

namespace {

constexpr std::string_view monatsnamen =
    "(?:Januar|Februar|März|April|Mai|Juni|Juli|August|September|Oktober|November|Dezember)";

// A quoted expiry sentence belongs to another law: nothing may begin right after ", „ or ».
constexpr std::string_view keinZitat = "(?<![\"„»])";
constexpr std::string_view subjekt =
    "(?:Dieses Gesetz|Diese Verordnung|Diese Rechtsverordnung|Diese Verwaltungsvorschrift|"
    "Diese Bekanntmachung|Diese Richtlinie|Diese Satzung|Diese Anordnung|Dieser Erlass|"
    "Dieses Ortsgesetz|Dieser Staatsvertrag|Der Staatsvertrag|Die Verordnung|Das Gesetz)";
constexpr std::string_view ablaufWorte = "(?:am|mit (?:dem )?Ablauf des|mit Ablauf des Tages des|zum)";
// The lookahead rejects a condition that follows directly after a comma: "außer Kraft, wenn …"
// gives no date, because the expiry is then not certain.
constexpr std::string_view ohneBedingung = R"(\s+außer\s+Kraft(?!\s*,\s*(?:wenn|sofern|falls|soweit)))";

std::string datumMitMonatsname() {
    return std::string(R"((\d{1,2}\.\s*)") + std::string(monatsnamen) + R"(\s+\d{4}))";
}

// The second and third forms skip the entry-into-force part with a gap of at most 160 characters
// that may not run across "Kraft.", so a match cannot swallow an earlier sentence ending that way.
// The second form also accepts a paragraph number such as "(2)" and superscript sentence numbers
// before "Sie", "Es" or "Er". The third allows line breaks inside its gap.
std::array<std::string, 3> befristungsSatzTexte() {
    const std::string anfang = std::string(keinZitat) + std::string(subjekt);
    const std::string ende = std::string(ablaufWorte) + R"(\s+)" + datumMitMonatsname() + std::string(ohneBedingung);
    return {
        anfang + R"(\s+tritt\s+)" + ende,
        anfang +
            R"(\s+tritt\s(?:(?!Kraft\.).){0,160}?\sin\s+Kraft\.\s+(?:\(\d+\)\s*)?[⁰¹²³⁴⁵⁶⁷⁸⁹]*(?:Sie|Es|Er)\s+tritt\s+)" +
            ende,
        anfang + R"(\s+tritt\s(?:(?!Kraft\.)[\s\S]){0,160}?\sin\s+Kraft\s+und\s+)" + ende,
    };
}

// The gaps after "gilt" and "gelten" stop at a semicolon and after 80 characters, so a "fort" in a
// later clause does not count. The word boundaries keep "fortan" from matching.
constexpr std::string_view vorbehaltsText =
    R"((?i)mit Ausnahme|insoweit|soweit|gilt[^;]{0,80}?\bfort\b|gelten[^;]{0,80}?\bfort\b|weiter Anwendung|verlängert|Verlängerung|außer Vollzug|für das Studium|mit dem Inkrafttreten)";
// Each alternative is anchored at the start, so the input must be trimmed. "V aufgeh. durch …"
// matches, while "§ 3 aufgeh. durch …", which concerns only a part, does not.
constexpr std::string_view aufhebungsText =
    R"(^(?:(?:G\.?|V\.?|Gesetz|Verordnung|Staatsvertrag)\s+)?aufgeh(?:\.|oben)\s+(?:durch|m\.\s*W\.)|^außer Kraft seit\s+\d|^gegenstandslos ab)";

// The date part of the status-comment rules: numeric or with a month name.
std::string datumTeil() {
    return R"((\d{1,2}\.\s*\d{1,2}\.\s*\d{4}|\d{1,2}\.\s*)" + std::string(monatsnamen) + R"(\s+\d{4}))";
}

std::string mitAblaufText() {
    return R"(mit\s+Ablauf\s+(?:des|d\.)\s+)" + datumTeil();
}

constexpr std::array<std::string_view, 4> vermerkPraefixe{
    R"(\bmWv\s+)",
    R"(mit\s+Wirkung\s+vom\s+)",
    R"(außer\s+Kraft\s+seit\s+)",
    R"(gegenstandslos\s+ab\s+(?:dem\s+)?)",
};

// Anchored at both ends and barred from crossing a semicolon before the date, so a comment with
// further text after the formula does not match. Only numeric dates are accepted here.
constexpr std::string_view standFormelText =
    R"(^(?:Die V|Das G|Diese V|Dieses G|Die Verordnung|Das Gesetz)\s+tritt\s+(?:gem\.|nach)\s[^;]*?(?:\sam|\smit\s+Ablauf\s+(?:des|d\.))\s+(\d{1,2}\.\d{1,2}\.\d{4})\s+außer\s+Kraft\.?$)";

const basis::Regex& mitAblauf() {
    static const basis::Regex muster(mitAblaufText());
    return muster;
}

const std::array<basis::Regex, 4>& vermerkMuster() {
    static const std::array<basis::Regex, 4> muster{
        basis::Regex(std::string(vermerkPraefixe[0]) + datumTeil()),
        basis::Regex(std::string(vermerkPraefixe[1]) + datumTeil()),
        basis::Regex(std::string(vermerkPraefixe[2]) + datumTeil()),
        basis::Regex(std::string(vermerkPraefixe[3]) + datumTeil()),
    };
    return muster;
}

const basis::Regex& standFormel() {
    static const basis::Regex muster(standFormelText);
    return muster;
}

}  // namespace

const std::array<basis::Regex, 3>& befristungsSaetze() {
    static const std::array<basis::Regex, 3> saetze = [] {
        auto texte = befristungsSatzTexte();
        return std::array<basis::Regex, 3>{basis::Regex(texte[0]), basis::Regex(texte[1]), basis::Regex(texte[2])};
    }();
    return saetze;
}

const basis::Regex& vorbehaltsMuster() {
    static const basis::Regex muster(vorbehaltsText);
    return muster;
}

const basis::Regex& aufhebungsMuster() {
    static const basis::Regex muster(aufhebungsText);
    return muster;
}

std::vector<std::string> enddatenImWortlaut(std::string_view wortlaut) {
    std::vector<std::string> daten;
    for (const auto& satz : befristungsSaetze()) {
        for (const auto& treffer : satz.alle(wortlaut)) {
            // A match whose date isoDatum does not accept adds nothing to the list.
            if (auto datum = Geltung::isoDatum(treffer.gruppe(1))) daten.push_back(std::move(*datum));
        }
    }
    return daten;
}

bool istAufhebungsvermerk(std::string_view kommentar) {
    const std::string getrimmt = basis::trimmen(kommentar);
    // A reservation anywhere in the comment outweighs the repeal: "aufgeh. durch …, soweit …" is
    // false although it begins as a repeal note.
    if (vorbehaltsMuster().findet(getrimmt)) return false;
    return aufhebungsMuster().findet(getrimmt);
}

std::optional<std::string> folgetag(std::string_view isoTag) {
    // The check comes first because the fixed positions and the number conversions below rely on
    // the "yyyy-MM-dd" shape.
    if (!basis::istIsoTag(isoTag)) return std::nullopt;
    using namespace std::chrono;
    const int jahr = std::stoi(std::string(isoTag.substr(0, 4)));
    const unsigned monat = static_cast<unsigned>(std::stoi(std::string(isoTag.substr(5, 2))));
    const unsigned tag = static_cast<unsigned>(std::stoi(std::string(isoTag.substr(8, 2))));
    // Pure calendar arithmetic: the same as adding one day in UTC, whatever the machine's zone.
    const year_month_day naechster{sys_days{year{jahr} / month{monat} / day{tag}} + days{1}};
    char puffer[16];
    std::snprintf(puffer, sizeof puffer, "%04d-%02u-%02u", static_cast<int>(naechster.year()),
                  static_cast<unsigned>(naechster.month()), static_cast<unsigned>(naechster.day()));
    return std::string(puffer);
}

std::optional<std::string> enddatumAusVermerk(std::string_view kommentar) {
    // "mit Ablauf des 31.12.2019" names the last day in force, so the result is 2020-01-01. This
    // rule is tried first and wins over the other phrases; if its date cannot be converted, the
    // search goes on with them.
    if (auto treffer = mitAblauf().suchen(kommentar)) {
        if (auto datum = Geltung::isoDatum(treffer->gruppe(1))) return folgetag(*datum);
    }
    // The order of the prefixes decides, not the position in the text: "gegenstandslos ab
    // 1.1.2020, mWv 1.3.2021" gives 2021-03-01, because "mWv" is tried first. These dates are
    // already the first day out of force and are returned unchanged.
    for (const auto& muster : vermerkMuster()) {
        if (auto treffer = muster.suchen(kommentar)) {
            if (auto datum = Geltung::isoDatum(treffer->gruppe(1))) return datum;
        }
    }
    return std::nullopt;
}

std::optional<std::string> enddatumAusStandFormel(std::string_view kommentar) {
    const std::string getrimmt = basis::trimmen(kommentar);
    auto treffer = standFormel().suchen(getrimmt);
    if (!treffer) return std::nullopt;
    const std::string_view formel = treffer->gruppe(0);
    // The pattern lets any words but a semicolon stand between "gem." and the date, so an
    // exception can hide there. The comparison is case-sensitive, unlike vorbehaltsMuster().
    for (std::string_view vorbehalt : {"Ausnahme", "sofern", "soweit", "verlängert"}) {
        if (formel.find(vorbehalt) != std::string_view::npos) return std::nullopt;
    }
    return Geltung::isoDatum(treffer->gruppe(1));
}

// Returns eleven texts: three sentences, the reservation, the repeal note, "mit Ablauf", four
// prefixes and the expiry formula. A new pattern must be added here by hand, or a test that
// compiles the list will not see it.
std::vector<std::string> enddatenMusterTexte() {
    auto saetze = befristungsSatzTexte();
    std::vector<std::string> texte(saetze.begin(), saetze.end());
    texte.emplace_back(vorbehaltsText);
    texte.emplace_back(aufhebungsText);
    texte.push_back(mitAblaufText());
    for (auto praefix : vermerkPraefixe) texte.push_back(std::string(praefix) + datumTeil());
    texte.emplace_back(standFormelText);
    return texte;
}

}  // namespace tooling
