#include "citations/gesetzesergaenzung.h"

#include "citations/gesetzesnamen.h"

#include <algorithm>

namespace citations::NormParser {
namespace {

bool offen(const Chain& kette) { return !kette.gesetz && !kette.gesetzVermutet; }

// A chain without a law takes that of the nearest following chain with one, else that of the
// nearest preceding chain with one (which may have received it here).
void vonNachbarnUebernehmen(std::vector<Chain>& ketten) {
    std::vector<const std::string*> naechstes(ketten.size() + 1, nullptr);
    for (std::size_t i = ketten.size(); i-- > 0;) {
        naechstes[i] = ketten[i].gesetz ? &*ketten[i].gesetz : naechstes[i + 1];
    }
    std::optional<std::string> vorheriges;
    for (std::size_t i = 0; i < ketten.size(); ++i) {
        Chain& kette = ketten[i];
        if (offen(kette)) {
            if (naechstes[i + 1]) {
                kette.gesetz = *naechstes[i + 1];
            } else if (vorheriges) {
                kette.gesetz = vorheriges;
            }
        }
        if (kette.gesetz) vorheriges = kette.gesetz;
    }
}

}  // namespace

void gesetzeErgaenzen(std::vector<Chain>& ketten, const Zeichentext& zeichen) {
    for (Chain& kette : ketten) {
        if (kette.gesetz) kette.gesetz = gesetzKanonisch(*kette.gesetz);
    }
    vonNachbarnUebernehmen(ketten);
    // "Art 5" without a full stop is a citation only where a law stands with it or nearby.
    std::erase_if(ketten, [](const Chain& kette) { return kette.schwacherAnker && !kette.gesetz; });
    if (std::any_of(ketten.begin(), ketten.end(), offen)) {
        if (auto gesetz = erstesGesetzImText(zeichen)) {
            for (Chain& kette : ketten) {
                if (offen(kette)) kette.gesetz = gesetz;
            }
        }
    }
    for (Chain& kette : ketten) {
        if (kette.gesetz) continue;
        kette.gesetz = std::string(standardGesetz);
        kette.gesetzVermutet = true;
    }
}

std::optional<std::string> erstesGesetzImText(const Zeichentext& zeichen) {
    std::size_t i = 0;
    while (i < zeichen.anzahl()) {
        if (!zeichen.gross(i) || (i > 0 && zeichen.buchstabe(i - 1))) {
            ++i;
            continue;
        }
        std::size_t ende = i;
        while (zeichen.buchstabe(ende) || zeichen.numerisch(ende)) ++ende;
        if (auto gesetz = bekanntesGesetz(zeichen.teil(i, ende))) return gesetz;
        i = std::max(ende, i + 1);
    }
    return std::nullopt;
}

}  // namespace citations::NormParser
