/*
 * Puts superscript sentence numbers into one norm text and reports where each went. The path runs
 * through gesetzt: it splits the text into user-perceived characters, finds where numbering must
 * stop, walks the paragraph pieces and hands each unit to einheitNummerieren, which numbers a unit
 * completely or refuses it. Whatever is refused or lies outside the units is copied over
 * unchanged. Insertion points are character positions while the reported marks are byte offsets
 * into the numbered text, so the two must not be mixed. The only state kept between calls is the
 * two compiled patterns.
 */
#include "tooling/satznummern/satznummern.h"

#include <algorithm>

#include "basis/text.h"
#include "basis/zeichenklasse.h"
#include "library/rechtskreis.h"
#include "normtext/hochstellung.h"
#include "normtext/satzzaehlung.h"
#include "normtext/schlusszeichnung.h"
#include "normtext/unterabsaetze.h"
#include "normtext/zeichenliste.h"

namespace tooling::Satznummern {
namespace {

using Zeichen = std::vector<std::string>;
using normtext::Hochstellung::istHochziffer;

// Beyond this many line feeds a unit is a list or a table rather than running text, and the
// sentence splitter would only spend time on it.
constexpr std::size_t hoechstensZeilenumbrueche = 400;

template <std::size_t N>
bool istEinesVon(const std::array<std::string_view, N>& tabelle, std::string_view zeichen) {
    return std::find(tabelle.begin(), tabelle.end(), zeichen) != tabelle.end();
}

bool istSatzzeichen(std::string_view z) {
    return z == "." || z == "?" || z == "!";
}

Zeichen ausschnitt(const Zeichen& zeichen, std::size_t von, std::size_t bis) {
    return Zeichen(zeichen.begin() + static_cast<std::ptrdiff_t>(von),
                   zeichen.begin() + static_cast<std::ptrdiff_t>(bis));
}

void anhaengen(std::string& ziel, const Zeichen& zeichen, std::size_t von, std::size_t bis) {
    for (std::size_t i = von; i < bis; ++i) ziel += zeichen[i];
}

// Counts the bytes rather than comparing whole characters, because a carriage return with its line
// feed is one user-perceived character.
std::size_t zeilenumbrueche(const Zeichen& einheit) {
    std::size_t anzahl = 0;
    for (const auto& z : einheit) anzahl += static_cast<std::size_t>(std::count(z.begin(), z.end(), '\n'));
    return anzahl;
}

}  // namespace

const basis::Regex& schlussformel() {
    // "Der Senat" counts only when nothing but white space follows, so a line such as "Der Senat
    // entscheidet." is no closing formula. The other alternatives need only match at the start of
    // the line.
    static const basis::Regex muster(
        "^(?:Ausgefertigt\\b|(?:Das|Die|Der) vorstehende\\b|Der Senat\\s*$|gez\\.|"
        "[A-ZÄÖÜ][\\w.\\-]*(?: [\\w.\\-]+)?, den \\d{1,2}\\.)");
    return muster;
}

const basis::Regex& absatzmarke() {
    static const basis::Regex muster("\\(\\d+[a-z]?\\)");
    return muster;
}

bool gilt(std::string_view gesetz, std::string_view quelle, std::string_view paragraph) {
    const auto rechtskreis = library::Rechtskreis::ausCode(quelle);
    if (!rechtskreis || rechtskreis->fall() == library::Rechtskreis::europarat) return false;
    // Of the EU sources only the listed treaties pass, so any other EU law comes back unnumbered.
    if (rechtskreis->fall() == library::Rechtskreis::europa && !istEinesVon(euVertraege, gesetz)) return false;
    // A plain prefix test: "Anlage 2" is excluded by "Anlage", and "Inhaltsverzeichnis" by
    // "Inhalt".
    return std::none_of(ausgenommeneTitel.begin(), ausgenommeneTitel.end(),
                        [&](std::string_view titel) { return paragraph.starts_with(titel); });
}

std::size_t nummernzoneEnde(const Zeichen& zeichen) {
    const std::size_t n = zeichen.size();
    const bool mitZeilenvorschub = std::any_of(zeichen.begin(), zeichen.end(),
                                               [](const std::string& z) { return z.find('\n') != std::string::npos; });
    if (!mitZeilenvorschub) return n;

    // Without a recognised signature block the limit is the end of the text, and only a closing
    // formula can move it forward.
    std::size_t blockAnfang = n;
    if (const auto fund = normtext::Schlusszeichnung::erkennen(zeichen); fund && !fund->zeilen.empty()) {
        blockAnfang = std::min(fund->zeilen.front().von, n);
    }
    if (blockAnfang == 0) return 0;

    std::size_t anfang = 0;
    bool ersteZeile = true;
    // Looks only at lines that begin before the block, so the earlier of the two limits wins.
    while (anfang < n && anfang < blockAnfang) {
        std::size_t ende = anfang;
        while (ende < n && !normtext::istZeilenumbruch(zeichen[ende])) ++ende;
        // The first line is exempt: a norm that itself opens with "Das vorstehende" would
        // otherwise lose all its numbers.
        if (!ersteZeile && schlussformel().findet(normtext::zusammenfuegen(zeichen, {anfang, ende}))) return anfang;
        ersteZeile = false;
        if (ende >= n) break;
        anfang = ende + 1;
    }
    return blockAnfang;
}

bool hatSatznummern(const Zeichen& einheit) {
    const std::size_t n = einheit.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Digits directly after a letter are an exponent or a unit, as in "m²", and do not count.
        // The digits inside a run are skipped the same way, since a digit stands before them.
        if (!istHochziffer(einheit[i]) || (i > 0 && !basis::istLeerraum(einheit[i - 1]))) continue;
        std::size_t ende = i;
        while (ende < n && istHochziffer(einheit[ende])) ++ende;
        // A run at the very end counts as a number too. "¹ Wer" gives true, while "¹⁾" and "¹/"
        // are passed over and the search goes on.
        if (ende == n || !istEinesVon(nachzeichen, einheit[ende])) return true;
        i = ende;
    }
    return false;
}

bool endetMitSatzzeichen(const Zeichen& einheit) {
    std::size_t i = einheit.size();
    // For "gilt.“ " this steps back over the blank and the quotation mark to ".", giving true. A
    // round bracket is not among the skipped characters, so a unit ending in "gilt.)" gives false,
    // as does one of white space only.
    while (i > 0 && (basis::istLeerraum(einheit[i - 1]) || istEinesVon(schliessendeZeichen, einheit[i - 1]) ||
                     istHochziffer(einheit[i - 1]))) {
        --i;
    }
    return i > 0 && istSatzzeichen(einheit[i - 1]);
}

std::size_t einfuegestelle(const Zeichen& einheit, std::size_t satzanfang) {
    std::size_t stelle = satzanfang;
    // For "(1) Wer" with sentence start 0 the marker covers three characters and the blank a
    // fourth, so the number goes to position 4, in front of "W". Later sentences skip white space
    // only, so a bracketed figure at their start stays behind the number.
    if (satzanfang == 0 && !einheit.empty() && einheit[0] == "(") {
        // The marker ends at the first ")"; only that much of the unit needs to be joined.
        std::size_t klammerZu = 1;
        while (klammerZu < einheit.size() && einheit[klammerZu] != ")") ++klammerZu;
        const std::string anfang = normtext::zusammenfuegen(einheit, {0, klammerZu + 1});
        if (const auto treffer = absatzmarke().amAnfang(anfang)) {
            // The match is measured in bytes but the result is a character position, so whole
            // characters are passed until their sizes add up to the match.
            const std::size_t bytes = treffer->bereich().bis;
            std::size_t gezaehlt = 0;
            while (stelle < einheit.size() && gezaehlt < bytes) gezaehlt += einheit[stelle++].size();
        }
    }
    while (stelle < einheit.size() && basis::istLeerraum(einheit[stelle])) ++stelle;
    return stelle;
}

bool einfuegestelleZulaessig(const Zeichen& einheit, std::size_t stelle) {
    if (stelle >= einheit.size()) return false;
    const std::string& z = einheit[stelle];
    // A digit here would fuse with the inserted number, and a following ")" or "/" would turn it
    // into a footnote sign or a fraction that hatSatznummern no longer recognises.
    if (basis::istLeerraum(z) || istHochziffer(z) || istEinesVon(nachzeichen, z)) return false;
    // "(1)Wer" fails here because ")" stands before the insertion point. belegt and hatSatznummern
    // apply the same rule, so each number placed here is found again.
    return stelle == 0 || basis::istLeerraum(einheit[stelle - 1]);
}

// The plain checks come first so that the sentence splitter runs only on units that can still be
// numbered. A unit that already has numbers is refused, which keeps a second run from doubling
// them.
std::optional<NummerierteEinheit> einheitNummerieren(const Zeichen& einheit) {
    if (einheit.empty()) return std::nullopt;
    if (std::find(einheit.begin(), einheit.end(), "\t") != einheit.end()) return std::nullopt;
    if (hatSatznummern(einheit)) return std::nullopt;
    if (zeilenumbrueche(einheit) > hoechstensZeilenumbrueche) return std::nullopt;
    if (!endetMitSatzzeichen(einheit)) return std::nullopt;
    const auto saetze = normtext::Satzzaehlung::saetze(einheit);
    // A single sentence gets no number.
    if (saetze.size() < 2) return std::nullopt;

    std::vector<std::size_t> stellen;
    stellen.reserve(saetze.size());
    for (const auto& satz : saetze) {
        const std::size_t stelle = einfuegestelle(einheit, satz.von);
        // One unusable place refuses the whole unit, since leaving out one sentence would make the
        // count of the others wrong.
        if (!einfuegestelleZulaessig(einheit, stelle)) return std::nullopt;
        // Two numbers at one place would read as one number („¹²“): refused like a point out of order.
        if (!stellen.empty() && stelle <= stellen.back()) return std::nullopt;
        stellen.push_back(stelle);
    }

    NummerierteEinheit ergebnis;
    std::size_t kopiert = 0;
    // With insertion points 4 and 7, "(1) A. B." becomes "(1) ¹A. ²B.". The first number has byte
    // offset 4, the second 9, because "¹" takes two bytes.
    for (std::size_t k = 0; k < stellen.size(); ++k) {
        anhaengen(ergebnis.text, einheit, kopiert, stellen[k]);
        // The offset is taken before the digits are appended, so it includes all earlier numbers
        // but not this one.
        Einfuegung einfuegung{stellen[k], ergebnis.text.size(),
                              normtext::Hochstellung::hochstellen(std::to_string(k + 1))};
        ergebnis.text += einfuegung.ziffern;
        ergebnis.einfuegungen.push_back(std::move(einfuegung));
        kopiert = stellen[k];
    }
    anhaengen(ergebnis.text, einheit, kopiert, einheit.size());
    return ergebnis;
}

Ergebnis gesetzt(std::string_view text, std::string_view gesetz, std::string_view quelle, std::string_view paragraph) {
    Ergebnis ergebnis;
    if (!gilt(gesetz, quelle, paragraph)) {
        ergebnis.text = std::string(text);
        return ergebnis;
    }
    const Zeichen zeichen = basis::zeichenListe(text);
    const std::size_t zoneEnde = nummernzoneEnde(zeichen);
    const bool jeUnterabsatz = quelle == "eu";
    ergebnis.text.reserve(text.size() + text.size() / 16);

    std::size_t stueckAnfang = 0;
    const auto stuecke = normtext::Hochstellung::absatzweiseTeilen(text);
    for (std::size_t k = 0; k < stuecke.size(); ++k) {
        // Pieces end after a line feed, which always ends a character, so the bytes add up.
        std::size_t stueckEnde = stueckAnfang;
        // Pieces are measured in bytes and the zone in characters, so the end of the piece is
        // found by adding up character sizes.
        for (std::size_t bytes = 0; stueckEnde < zeichen.size() && bytes < stuecke[k].size(); ++stueckEnde) {
            bytes += zeichen[stueckEnde].size();
        }
        if (k + 1 == stuecke.size()) stueckEnde = zeichen.size();
        // With the zone ending at 50, a piece from 40 to 80 is numbered up to 50 and its rest
        // copied. A piece wholly behind the zone yields an empty part.
        const std::size_t teilEnde = std::clamp(zoneEnde, stueckAnfang, stueckEnde);
        const Zeichen teil = ausschnitt(zeichen, stueckAnfang, teilEnde);

        std::vector<normtext::Zeichenbereich> einheiten{{0, teil.size()}};
        // For this source each subparagraph is a unit of its own, so counting starts again at ¹ in
        // each.
        if (jeUnterabsatz) einheiten = normtext::Unterabsaetze::bereiche(teil);

        bool nummeriert = false;
        std::size_t kopiert = 0;
        for (const auto& bereich : einheiten) {
            // The clamps keep the ranges in order and inside the part, so no character is copied
            // twice or lost.
            const std::size_t von = std::clamp(bereich.von, kopiert, teil.size());
            const std::size_t bis = std::clamp(bereich.bis, von, teil.size());
            anhaengen(ergebnis.text, teil, kopiert, von);
            const auto nummern = einheitNummerieren(ausschnitt(teil, von, bis));
            if (nummern) {
                // Marks count from the start of the whole numbered text, while einheitNummerieren
                // counts from the unit: a unit starting at byte 120 with an offset of 4 gives 124.
                const std::size_t basis = ergebnis.text.size();
                ergebnis.text += nummern->text;
                for (const auto& e : nummern->einfuegungen) {
                    ergebnis.marken.push_back({static_cast<std::int64_t>(basis + e.utf8), e.ziffern});
                }
                nummeriert = true;
            } else {
                anhaengen(ergebnis.text, teil, von, bis);
            }
            kopiert = bis;
        }
        anhaengen(ergebnis.text, teil, kopiert, teil.size());
        anhaengen(ergebnis.text, zeichen, teilEnde, stueckEnde);
        // Entered once per piece, however many of its units were numbered, which keeps the
        // positions strictly ascending as the proof requires.
        if (nummeriert) ergebnis.absaetze.push_back(static_cast<std::int64_t>(k));
        stueckAnfang = stueckEnde;
    }
    ergebnis.nummern = static_cast<std::int64_t>(ergebnis.marken.size());
    return ergebnis;
}

std::string tabellenform(const std::vector<std::int64_t>& absaetze) {
    std::string text;
    for (std::size_t i = 0; i < absaetze.size(); ++i) {
        if (i > 0) text += ',';
        text += std::to_string(absaetze[i]);
    }
    return text;
}

bool belegt(std::string_view vorher, std::string_view nachher) {
    const Zeichen v = basis::zeichenListe(vorher);
    const Zeichen n = basis::zeichenListe(nachher);
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < v.size() || j < n.size()) {
        if (j == n.size()) return false;
        // Equal characters are consumed first, so superscript digits that were already in the old
        // text are not taken for insertions.
        if (i < v.size() && v[i] == n[j]) {
            ++i;
            ++j;
            continue;
        }
        // "¹A. ²B." against "A. B." passes: each run is skipped whole and comparison resumes
        // behind it. Any other difference ends in false.
        if (!istHochziffer(n[j]) || (j > 0 && !basis::istLeerraum(n[j - 1]))) return false;
        while (j < n.size() && istHochziffer(n[j])) ++j;
    }
    return true;
}

}  // namespace tooling::Satznummern
