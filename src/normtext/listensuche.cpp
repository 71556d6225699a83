/*
 * Looks up a cited number or letter among the lines into which Absatzgliederung::gliedern cuts a
 * stretch of characters. Numbers are sought at level 1 and letters at level 2, and the deeper
 * items directly after an item belong to it. A number that is found narrows the lines in which the
 * letter is sought. The outcome separates a list that lacks the item from a stretch without such a
 * list.
 */
#include "normtext/listensuche.h"

#include "basis/text.h"
#include "normtext/absatzgliederung.h"
#include "normtext/zeichenliste.h"

#include <algorithm>

namespace normtext::Listensuche {
namespace {

using Absatzgliederung::Art;
using Absatzgliederung::Zeile;

bool istPunkt(const Zeile& z, int ebene) { return z.art.fall == Art::Fall::punkt && z.art.ebene == ebene; }
bool istTiefer(const Zeile& z, int ebene) { return z.art.fall == Art::Fall::punkt && z.art.ebene > ebene; }

// An item and its sub-items: the lines after it as long as they lie deeper than `ebene`.
// The index of the first line past them.
std::size_t umfangEnde(const std::vector<Zeile>& zeilen, std::size_t item, int ebene) {
    std::size_t ende = item + 1;
    while (ende < zeilen.size() && istTiefer(zeilen[ende], ebene)) ++ende;
    return ende;
}

// The same stretch as characters, from the item's mark to the end of its last sub-item.
Zeichenbereich umfangAb(const std::vector<Zeile>& zeilen, std::size_t item, int ebene) {
    // Expects a line that has a mark. umfangEnde gives at least item + 1, so an item without
    // sub-items ends with its own text.
    return {zeilen[item].marke->von, zeilen[umfangEnde(zeilen, item, ebene) - 1].rumpf.bis};
}

}  // namespace

Fund suchen(const std::vector<std::string>& zeichen, Zeichenbereich umfang, std::optional<std::int64_t> nummer,
            const std::optional<std::string>& buchstabe) {
    if (!nummer && !buchstabe) return {};
    auto zeilen = Absatzgliederung::gliedern(zeichen, umfang);
    // Dereferences the mark, so the callers check istPunkt first.
    auto markentext = [&](const Zeile& z) { return zusammenfuegen(zeichen, *z.marke); };

    std::optional<std::size_t> nummernItem;
    // Without a number, all lines are candidates for the letter.
    std::size_t kandidatenVon = 0;
    std::size_t kandidatenBis = zeilen.size();
    if (nummer) {
        // No item at level 1 means there is no numbered list, which gives keineListe rather than
        // fehlt.
        if (std::none_of(zeilen.begin(), zeilen.end(), [](const Zeile& z) { return istPunkt(z, 1); })) return {};
        // The mark must match completely: 2 looks for "2." and does not hit "12.".
        std::string gesucht = std::to_string(*nummer) + ".";
        for (std::size_t k = 0; k < zeilen.size() && !nummernItem; ++k) {
            if (istPunkt(zeilen[k], 1) && markentext(zeilen[k]) == gesucht) nummernItem = k;
        }
        if (!nummernItem) return {Ausgang::fehlt, {}};
        kandidatenVon = *nummernItem + 1;
        kandidatenBis = umfangEnde(zeilen, *nummernItem, 1);
    }
    if (buchstabe) {
        // The cited letter is lower-cased, so „B“ looks for "b)"; the marks in the text are
        // compared as they stand.
        std::string gesucht = basis::klein(*buchstabe) + ")";
        for (std::size_t k = kandidatenVon; k < kandidatenBis; ++k) {
            if (istPunkt(zeilen[k], 2) && markentext(zeilen[k]) == gesucht) {
                return {Ausgang::gefunden, umfangAb(zeilen, k, 2)};
            }
        }
        if (!nummernItem) {
            bool buchstabenDa = std::any_of(zeilen.begin(), zeilen.end(), [](const Zeile& z) { return istPunkt(z, 2); });
            return {buchstabenDa ? Ausgang::fehlt : Ausgang::keineListe, {}};
        }
    }
    // nummernItem is set here: a number that was not found has returned above, and so has a letter
    // without a number.
    return {Ausgang::gefunden, umfangAb(zeilen, *nummernItem, 1)};
}

}  // namespace normtext::Listensuche
