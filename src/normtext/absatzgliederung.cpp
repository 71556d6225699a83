#include "normtext/absatzgliederung.h"

#include "basis/text.h"
#include "normtext/zeichenliste.h"

#include <algorithm>

namespace normtext::Absatzgliederung {
namespace {

struct Marke {
    enum class Sorte { strich, absatzmarke, nummer, buchstabe, roemisch, doppelbuchstabe };
    Sorte sorte;
    std::size_t laenge;    // characters of the marker
    std::size_t buchstaben = 0;  // letters of a letter marker
    char erster = 0;             // its first letter
};

bool istStrich(std::string_view z) { return z == "—" || z == "–" || z == "-" || z == "•"; }

// The marker at the start of the line [von, bis), if any. A marker is either the whole line or
// followed by a blank.
std::optional<Marke> markeErkennen(const std::vector<std::string>& z, std::size_t von, std::size_t bis) {
    auto endeOderBlank = [&](std::size_t i) { return i == bis || istAscii(z[i], ' '); };
    auto lauf = [&](std::size_t ab, auto test) {
        std::size_t i = ab;
        while (i < bis && test(z[i])) ++i;
        return i - ab;
    };
    using Sorte = Marke::Sorte;

    if (istStrich(z[von])) {
        if (!endeOderBlank(von + 1)) return std::nullopt;
        return Marke{Sorte::strich, 1};
    }
    // "(2)", „(2a)“ and "2.", „3a.“: up to three digits and an optional lower-case letter
    bool klammer = istAscii(z[von], '(');
    std::size_t ziffernAb = klammer ? von + 1 : von;
    std::size_t ziffern = ziffernAb < bis ? lauf(ziffernAb, istAsciiZiffer) : 0;
    if (ziffern >= 1) {
        if (ziffern > 3) return std::nullopt;
        std::size_t i = ziffernAb + ziffern;
        if (i < bis && istAsciiKlein(z[i])) ++i;
        char schluss = klammer ? ')' : '.';
        if (i >= bis || !istAscii(z[i], schluss) || !endeOderBlank(i + 1)) return std::nullopt;
        return Marke{klammer ? Sorte::absatzmarke : Sorte::nummer, i + 1 - von};
    }
    if (klammer) return std::nullopt;

    // "a)", "aa)", „ii)“: one to five lower-case letters
    std::size_t buchstaben = lauf(von, istAsciiKlein);
    if (buchstaben < 1 || buchstaben > 5) return std::nullopt;
    std::size_t i = von + buchstaben;
    if (i >= bis || !istAscii(z[i], ')') || !endeOderBlank(i + 1)) return std::nullopt;
    Marke marke{Sorte::buchstabe, buchstaben + 1, buchstaben, z[von][0]};
    if (buchstaben == 1) return marke;
    bool roemisch = std::all_of(z.begin() + static_cast<std::ptrdiff_t>(von), z.begin() + static_cast<std::ptrdiff_t>(i),
                                [](const std::string& b) { return b == "i" || b == "v" || b == "x"; });
    bool gleich = std::all_of(z.begin() + static_cast<std::ptrdiff_t>(von), z.begin() + static_cast<std::ptrdiff_t>(i),
                              [&](const std::string& b) { return b == z[von]; });
    if (roemisch) marke.sorte = Sorte::roemisch;
    else if (gleich) marke.sorte = Sorte::doppelbuchstabe;
    else return std::nullopt;
    return marke;
}

// The lines of a range: runs between line feeds, empty ones included.
std::vector<Zeichenbereich> zeilenbereiche(const std::vector<std::string>& z, Zeichenbereich bereich) {
    std::vector<Zeichenbereich> zeilen;
    std::size_t anfang = bereich.von;
    for (std::size_t i = bereich.von; i < bereich.bis; ++i) {
        if (z[i] == "\n") {
            zeilen.push_back({anfang, i});
            anfang = i + 1;
        }
    }
    zeilen.push_back({anfang, bereich.bis});
    return zeilen;
}

// A body that is only a heading in parentheses, „(Vertragsstrafe)“. Placeholders such as
// „(weggefallen)“ are no heading: a plain line after them is no rule text of theirs.
bool nurKlammerueberschrift(const std::vector<std::string>& z, Zeichenbereich rumpf) {
    std::size_t von = rumpf.von, bis = rumpf.bis;
    while (von < bis && istAscii(z[von], ' ')) ++von;
    while (bis > von && istAscii(z[bis - 1], ' ')) --bis;
    if (bis - von < 3 || !istAscii(z[von], '(') || !istAscii(z[bis - 1], ')')) return false;
    std::string innen;
    for (std::size_t i = von + 1; i + 1 < bis; ++i) {
        if (istAscii(z[i], '(') || istAscii(z[i], ')')) return false;
        innen += z[i];
    }
    for (std::string_view platzhalter : {"weggefallen", "aufgehoben", "gestrichen"})
        if (innen.find(platzhalter) != std::string::npos) return false;
    return true;
}

// The nesting state carried from line to line.
class Ebenen {
public:
    Art fuer(const Marke& marke) {
        using Sorte = Marke::Sorte;
        if (marke.sorte == Sorte::strich) {
            if (!vorigerStrich_) strichEbene_ = std::min(letzteEbene_ + 1, 4);
            vorigerStrich_ = true;
            return Art::punkt(strichEbene_);
        }
        vorigerStrich_ = false;
        int ebene = 0;
        switch (marke.sorte) {
        case Sorte::absatzmarke:
            letzteEbene_ = 0;
            letzterBuchstabe_ = 0;
            return Art::absatz();
        case Sorte::nummer:
            ebene = 1;
            letzterBuchstabe_ = 0;
            break;
        case Sorte::buchstabe: {
            char b = marke.erster;
            bool roemischeZiffer = b == 'i' || b == 'v' || b == 'x';
            // "i)" after "h)" goes on with the letters; on its own it counts in Roman numerals.
            if (!roemischeZiffer || (letzterBuchstabe_ != 0 && b == letzterBuchstabe_ + 1)) {
                ebene = 2;
                letzterBuchstabe_ = b;
            } else {
                ebene = 3;
            }
            break;
        }
        case Sorte::roemisch:
            ebene = 3;
            break;
        case Sorte::doppelbuchstabe:
            ebene = std::min(static_cast<int>(marke.buchstaben) + 1, 4);
            break;
        case Sorte::strich:
            break;
        }
        letzteEbene_ = ebene;
        return Art::punkt(ebene);
    }

    void schlichteZeile() { vorigerStrich_ = false; }

private:
    int letzteEbene_ = 0;
    char letzterBuchstabe_ = 0;  // 0: none
    bool vorigerStrich_ = false;
    int strichEbene_ = 1;
};

}  // namespace

std::optional<int> Art::spalte() const {
    switch (fall) {
    case Fall::punkt: return std::clamp(ebene, 1, 4);
    case Fall::absatz: return 0;
    case Fall::text: return std::nullopt;
    }
    return std::nullopt;
}

std::vector<Zeile> gliedern(const std::vector<std::string>& zeichen, std::optional<Zeichenbereich> bereich) {
    Zeichenbereich b = bereich.value_or(Zeichenbereich{0, zeichen.size()});
    b.bis = std::min(b.bis, zeichen.size());
    std::vector<Zeile> ergebnis;
    if (b.leer()) return ergebnis;

    auto zeilen = zeilenbereiche(zeichen, b);
    Ebenen ebenen;
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        Zeichenbereich zeile = zeilen[i];
        if (zeile.leer()) continue;
        auto marke = markeErkennen(zeichen, zeile.von, zeile.bis);
        Zeichenbereich markenBereich{zeile.von, zeile.von + (marke ? marke->laenge : 0)};
        Zeichenbereich rumpf{std::min(markenBereich.bis + 1, zeile.bis), zeile.bis};

        if (marke && markenBereich.bis == zeile.bis) {
            // A marker alone on its line: its body is the next line, unless that one is a list
            // line of its own; with nothing after it the marker is plain text.
            bool naechsteDa = i + 1 < zeilen.size() && !zeilen[i + 1].leer();
            if (!naechsteDa) {
                marke.reset();
            } else if (!markeErkennen(zeichen, zeilen[i + 1].von, zeilen[i + 1].bis)) {
                rumpf = zeilen[++i];
            } else {
                rumpf = {zeile.bis, zeile.bis};
            }
        }
        if (!marke) {
            ebenen.schlichteZeile();
            ergebnis.push_back({Art::text(), std::nullopt, zeile});
            continue;
        }
        // An item whose own text is only its heading in parentheses carries the plain line
        // after it as its body: that line is the item's rule, not a sentence of the list's parent.
        if (marke->sorte != Marke::Sorte::absatzmarke && nurKlammerueberschrift(zeichen, rumpf) &&
            i + 1 < zeilen.size() && !zeilen[i + 1].leer() &&
            !markeErkennen(zeichen, zeilen[i + 1].von, zeilen[i + 1].bis)) {
            rumpf.bis = zeilen[++i].bis;
        }
        ergebnis.push_back({ebenen.fuer(*marke), markenBereich, rumpf});
    }
    return ergebnis;
}

std::vector<Zeile> gliedern(std::string_view text) {
    return gliedern(basis::zeichenListe(text));
}

bool istAufzaehlung(const std::vector<Zeile>& zeilen) {
    return !zeilen.empty() && zeilen.size() <= aufzaehlungsGrenze &&
           std::any_of(zeilen.begin(), zeilen.end(), [](const Zeile& z) { return z.marke.has_value(); });
}

}  // namespace normtext::Absatzgliederung
