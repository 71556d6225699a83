/*
 * Cuts placed wording into sections by counting line feeds across piece borders, so a section may
 * hold several pieces and a piece may reach over several sections. Wording that is short enough,
 * or has too few lines, goes back in one section.
 */
#include "normtext/normabschnitte.h"

#include "basis/text.h"

namespace normtext::Normabschnitte {

using Stueck = Fussnoten::Verortung::Stueck;

std::vector<Fussnoten::Verortung> aufteilen(const std::vector<Stueck>& stuecke, const std::vector<std::string>& amEnde) {
    std::size_t zeichen = 0;
    for (const auto& s : stuecke) zeichen += basis::zeichenAnzahl(s.text);
    if (zeichen <= zeichenschwelle) return {Fussnoten::Verortung{stuecke, amEnde}};

    std::vector<std::vector<Stueck>> abschnitte;
    std::vector<Stueck> aktuell;
    std::size_t zeile = 1;
    for (const auto& stueck : stuecke) {
        const basis::Positionen pos(stueck.text);
        std::size_t start = 0;
        for (std::size_t i = 0; i < pos.zeichenAnzahl(); ++i) {
            if (pos.zeichen(i) != "\n") continue;
            if (zeile < zeilenJeAbschnitt) {
                ++zeile;
                continue;
            }
            aktuell.push_back({std::string(pos.teil(start, i)), {}});
            abschnitte.push_back(std::move(aktuell));
            aktuell.clear();
            zeile = 1;
            start = i + 1;
        }
        // The rest of a cut piece carries its notes, since `hinweise` goes to the last part only;
        // that rest is an empty text when the piece ended at the cut.
        aktuell.push_back({std::string(pos.teil(start, pos.zeichenAnzahl())), stueck.hinweise});
    }
    abschnitte.push_back(std::move(aktuell));

    if (abschnitte.size() == 1) return {Fussnoten::Verortung{stuecke, amEnde}};
    std::vector<Fussnoten::Verortung> out;
    for (auto& a : abschnitte) out.push_back({std::move(a), {}});
    out.back().amEnde = amEnde;
    return out;
}

}  // namespace normtext::Normabschnitte
