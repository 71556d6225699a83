/*
 * Reduces repeated parses of a law to one list. Norms compete by paragraph, and the order in which
 * groups are visited decides which version stays; the result is then sorted with `paragraphVor`.
 * Pairs such as footnotes and status lines go through one shared template that keeps first
 * occurrences.
 */
#include "tooling/import/normen_dedupe.h"

#include <algorithm>
#include <numeric>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace tooling::NormenDedupe {
namespace {

bool istZiffer(char c) {
    return c >= '0' && c <= '9';
}

// -1, 0, 1 for two runs of decimal digits by their value, of any length.
int ziffernVergleichen(std::string_view a, std::string_view b) {
    // An all-zero run finds no other digit; `min` turns that into its full length, so `000`
    // becomes empty and equals `0`. Without leading zeros the longer run is the larger number, so
    // 9 comes before 10 without any conversion that could overflow.
    a.remove_prefix(std::min(a.find_first_not_of('0'), a.size()));
    b.remove_prefix(std::min(b.find_first_not_of('0'), b.size()));
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    const int vergleich = a.compare(b);
    return vergleich < 0 ? -1 : (vergleich > 0 ? 1 : 0);
}

// Moves `i` past the run, which is how `paragraphVor` advances.
std::string_view ziffernlauf(const std::string& text, std::size_t& i) {
    const std::size_t anfang = i;
    while (i < text.size() && istZiffer(text[i])) ++i;
    return std::string_view(text).substr(anfang, i - anfang);
}

template <typename Paar, typename Erstes, typename Zweites>
std::vector<Paar> eindeutig(const std::vector<Paar>& paare, Erstes erstes, Zweites zweites) {
    std::unordered_set<std::string> gesehen;
    std::vector<Paar> ergebnis;
    for (const auto& paar : paare) {
        // The separator keeps ("A", "B") apart from ("AB", "").
        if (gesehen.insert(erstes(paar) + '\x01' + zweites(paar)).second) ergebnis.push_back(paar);
    }
    return ergebnis;
}

}  // namespace

// `5a` comes before `12` because 5 is less than 12, although the byte `5` is greater than `1`.
bool paragraphVor(const std::string& a, const std::string& b) {
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (istZiffer(a[i]) && istZiffer(b[j])) {
            const int vergleich = ziffernVergleichen(ziffernlauf(a, i), ziffernlauf(b, j));
            if (vergleich != 0) return vergleich < 0;
            continue;
        }
        // UTF-8 bytes in unsigned order give the order of the code points.
        const auto x = static_cast<unsigned char>(a[i++]);
        const auto y = static_cast<unsigned char>(b[j++]);
        if (x != y) return x < y;
    }
    // With all else equal the shorter text comes first, `1` before `1a`. Equal texts give false,
    // which the sort needs from its comparison.
    return i == a.size() && j < b.size();
}

std::vector<ParsedNorm> normenZusammenfuehren(const std::vector<Normgruppe>& gruppen) {
    // Sorting indexes leaves the caller's groups in place and copies none of them.
    std::vector<std::size_t> reihenfolge(gruppen.size());
    std::iota(reihenfolge.begin(), reihenfolge.end(), 0);
    std::stable_sort(reihenfolge.begin(), reihenfolge.end(),
                     [&](std::size_t x, std::size_t y) { return gruppen[x].size() > gruppen[y].size(); });

    // The views point into `gruppen`, which does not change here; views into `behalten` would
    // dangle when it grows.
    std::unordered_set<std::string_view> vergeben;
    std::vector<ParsedNorm> behalten;
    for (const std::size_t g : reihenfolge) {
        for (const auto& norm : gruppen[g]) {
            if (vergeben.insert(norm.paragraph).second) behalten.push_back(norm);
        }
    }
    // `01` and `1` are different paragraphs to the set but tie here; the stable sort keeps them in
    // the order accepted.
    std::stable_sort(behalten.begin(), behalten.end(),
                     [](const ParsedNorm& x, const ParsedNorm& y) { return paragraphVor(x.paragraph, y.paragraph); });
    return behalten;
}

std::vector<std::pair<std::string, std::string>> paareEindeutig(
    const std::vector<std::pair<std::string, std::string>>& paare) {
    return eindeutig(
        paare, [](const auto& p) { return p.first; }, [](const auto& p) { return p.second; });
}

std::vector<normtext::Fussnoten::Eintrag> paareEindeutig(const std::vector<normtext::Fussnoten::Eintrag>& eintraege) {
    return eindeutig(
        eintraege, [](const auto& e) { return e.paragraph; }, [](const auto& e) { return e.text; });
}

std::vector<Standangabe> paareEindeutig(const std::vector<Standangabe>& stand) {
    return eindeutig(
        stand, [](const auto& s) { return s.typ; }, [](const auto& s) { return s.kommentar; });
}

std::vector<Normgruppe> ohneGanztextNebenParagraphen(const std::vector<Normgruppe>& gruppen) {
    const auto hatParagraph = [](const Normgruppe& gruppe) {
        return std::any_of(gruppe.begin(), gruppe.end(), [](const ParsedNorm& n) { return !n.paragraph.empty(); });
    };
    // When no group has a paragraph, filtering would leave nothing of the law, so the input is
    // returned as it is.
    if (std::none_of(gruppen.begin(), gruppen.end(), hatParagraph)) return gruppen;
    std::vector<Normgruppe> ergebnis;
    std::copy_if(gruppen.begin(), gruppen.end(), std::back_inserter(ergebnis), hatParagraph);
    return ergebnis;
}

}  // namespace tooling::NormenDedupe
