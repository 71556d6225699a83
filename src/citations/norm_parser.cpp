#include "citations/norm_parser.h"

#include <algorithm>
#include <optional>
#include <string>
#include <unordered_set>

#include "citations/anker.h"
#include "citations/gesetzesergaenzung.h"
#include "citations/lesecursor.h"
#include "citations/schreibweise.h"
#include "citations/zeichentext.h"
#include "citations/zitatketten.h"

namespace citations::NormParser {
namespace {

using zitat::NormReference;
using zitat::Textbereich;

// The most citations one provision yields: "§§ 1 bis 12 Abs. 1 bis 12" is the largest
// product of ranges that still means something. Longer lists multiplied out would let a short
// hostile text demand memory without bound.
constexpr std::size_t hoechstensJeAngabe = 144;

std::vector<Chain> kettenFinden(const Zeichentext& zeichen) {
    std::vector<Chain> ketten;
    std::size_t n = 0;
    while ((n = zeichen.naechstes(n, U'§', U'A')) < zeichen.anzahl()) {
        if (auto gefunden = anker(zeichen, n)) {
            Leser leser{zeichen, gefunden->ende};
            if (auto kette = ketteLesen(leser, gefunden->isArtikel, n)) {
                kette->schwacherAnker = gefunden->schwach;
                n = std::max(n + 1, kette->end);
                ketten.push_back(std::move(*kette));
            } else {
                n = gefunden->ende;
            }
        } else if (auto anlage = anlagenanker(zeichen, n)) {
            Leser leser{zeichen, anlage->ende};
            if (auto kette = anlagenketteLesen(leser, anlage->wort, n)) {
                n = std::max(n + 1, kette->end);
                ketten.push_back(std::move(*kette));
            } else {
                ++n;
            }
        } else {
            ++n;
        }
    }
    return ketten;
}

// The entries of a list once each, in the order of their first appearance; no more than one
// provision can yield, so that a long hostile list costs linear time.
template <typename T>
std::vector<T> einmalig(std::vector<T> liste) {
    std::vector<T> ergebnis;
    for (T& eintrag : liste) {
        if (ergebnis.size() == hoechstensJeAngabe) break;
        if (std::find(ergebnis.begin(), ergebnis.end(), eintrag) == ergebnis.end())
            ergebnis.push_back(std::move(eintrag));
    }
    return ergebnis;
}

// Remembers the citations already taken; the first of equal ones survives with its own places.
class Dublettenfilter {
public:
    bool neu(const NormReference& referenz) {
        // The records of one chain share their law: it is upper-cased once per chain.
        if (referenz.gesetz != gesetz_ || gesetzGross_.empty()) {
            gesetz_ = referenz.gesetz;
            gesetzGross_ = gross(referenz.gesetz);
        }
        std::string schluessel = gesetzGross_;
        schluessel.append("|").append(referenz.schluessel());
        return gesehen_.insert(std::move(schluessel)).second;
    }

private:
    std::unordered_set<std::string> gesehen_;
    std::string gesetz_;
    std::string gesetzGross_;
};

bool beruehrt(const Textbereich& zitat, const Textbereich& bereich) {
    const bool ueberlappt = zitat.von < bereich.bis && bereich.von < zitat.bis && !zitat.leer() && !bereich.leer();
    return ueberlappt || zitat.von == bereich.von || zitat.bis == bereich.bis;
}

// The records that are kept: those whose chain touches one of the ranges (all without ranges),
// and of equal ones the first. The range comes first, so that of a citation that stands twice
// the record kept is the one at the place asked about.
class Auswahl {
public:
    explicit Auswahl(const std::vector<Textbereich>& bereiche) : bereiche_(bereiche) {}

    bool nimmt(const NormReference& referenz) {
        if (!bereiche_.empty() && std::none_of(bereiche_.begin(), bereiche_.end(), [&](const Textbereich& bereich) {
                return beruehrt(referenz.range, bereich);
            })) {
            return false;
        }
        return dubletten_.neu(referenz);
    }

private:
    const std::vector<Textbereich>& bereiche_;
    Dublettenfilter dubletten_;
};

// What the records of one chain share.
struct Kettenangaben {
    std::string gesetz;
    bool gesetzVermutet = false;
    bool isArtikel = false;
    zitat::GeteilterText originalText;
    Textbereich bereich;
};

// The records of one provision: one per cited paragraph, sub-paragraph and number, multiplied
// out in this nesting, duplicates left out as they come.
void segmentErzeugen(const Segment& s, const Kettenangaben& kette, const Textbereich& stelle, Auswahl& auswahl,
                     std::vector<NormReference>& referenzen) {
    std::vector<std::optional<std::string>> absaetze{s.absatz};
    absaetze.insert(absaetze.end(), s.weitereAbsaetze.begin(), s.weitereAbsaetze.end());
    std::vector<std::optional<std::string>> nummern{s.nummer};
    nummern.insert(nummern.end(), s.weitereNummern.begin(), s.weitereNummern.end());
    absaetze = einmalig(std::move(absaetze));
    nummern = einmalig(std::move(nummern));

    std::size_t erzeugt = 0;
    for (const std::string& paragraph : s.paragraphen()) {
        for (const auto& absatz : absaetze) {
            for (const auto& nummer : nummern) {
                if (erzeugt++ == hoechstensJeAngabe) return;
                NormReference referenz(kette.gesetz, paragraph, absatz, s.unterabsatz, s.satz, nummer, s.variante,
                                       s.alternative, s.halbsatz, s.buchstabe, s.fortfolgende, kette.gesetzVermutet,
                                       kette.isArtikel, kette.originalText, kette.bereich, stelle);
                if (auswahl.nimmt(referenz)) referenzen.push_back(std::move(referenz));
            }
        }
    }
}

void referenzenErzeugen(const Chain& kette, const Zeichentext& zeichen, Auswahl& auswahl,
                        std::vector<NormReference>& referenzen) {
    const std::size_t anzahl = zeichen.anzahl();
    const std::size_t ende = std::min(kette.end, anzahl);
    const Kettenangaben angaben{kette.gesetz.value_or(std::string(standardGesetz)), kette.gesetzVermutet,
                                kette.isArtikel, zitat::GeteilterText(zeichen.teil(kette.start, ende)),
                                Textbereich{zeichen.position(kette.start), zeichen.position(ende)}};
    for (std::size_t k = 0; k < kette.segments.size(); ++k) {
        const Segment& segment = kette.segments[k];
        // The first provision's place includes the anchor, the last one's the law.
        const std::size_t von = k == 0 ? kette.start : segment.anfang;
        const std::size_t bis = k + 1 == kette.segments.size() ? kette.end : segment.ende;
        const Textbereich stelle{zeichen.position(von), zeichen.position(std::min(anzahl, std::max(von, bis)))};
        segmentErzeugen(segment, angaben, stelle, auswahl, referenzen);
    }
}

std::vector<NormReference> zitate(std::string_view text, const std::vector<Textbereich>& bereiche) {
    if (text.empty()) return {};
    const Zeichentext zeichen(text);
    std::vector<Chain> ketten = kettenFinden(zeichen);
    gesetzeErgaenzen(ketten, zeichen);
    std::vector<NormReference> referenzen;
    Auswahl auswahl(bereiche);
    for (const Chain& kette : ketten) referenzenErzeugen(kette, zeichen, auswahl, referenzen);
    return referenzen;
}

}  // namespace

std::vector<NormReference> parse(std::string_view text) {
    return zitate(text, {});
}

std::vector<NormReference> parseWithin(std::string_view text, const std::vector<Textbereich>& bereiche) {
    return zitate(text, bereiche);
}

std::vector<NormReference> parseWithin(std::string_view text, Textbereich bereich) {
    return parseWithin(text, std::vector<Textbereich>{bereich});
}

}  // namespace citations::NormParser
