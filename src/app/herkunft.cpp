/*
 * Builds the credits as a list of text blocks and joins them into one string. nachweise fixes the
 * order: the collection if its state is known, the disclaimer, the portals, the legal status. Each
 * block but the last ends in a blank line of its own, which nachweisText relies on, since it joins
 * without a separator.
 */
#include "app/herkunft.h"

#include "library/rechtskreis.h"

namespace app {

std::string monatsformat(basis::Zeitpunkt zeitpunkt) {
    return basis::deutschFormatiert(zeitpunkt, "LLLL yyyy");
}

namespace Herkunft {

std::string unionsrecht(int jahr) {
    return std::string("Unionsrecht: © Europäische Union, ") + unionsportal + ", 1998–" + std::to_string(jahr);
}

std::vector<std::string> portalzeilen() {
    std::vector<std::string> zeilen;
    for (const auto& r : library::Rechtskreis::alle()) zeilen.push_back(r.name() + " – " + r.portal());
    return zeilen;
}

std::vector<Abschnitt> nachweise(const std::optional<library::BibliothekStand>& stand, basis::Zeitpunkt jetzt) {
    std::vector<Abschnitt> abschnitte;
    if (stand) {
        abschnitte.push_back({"Sammlung: " + basis::deutscheZahl(stand->normen) + " Normen, erstellt im " +
                                  monatsformat(stand->gebaut) +
                                  ".\nDer Monat bezeichnet die Sammlung, nicht den Rechtsstand jedes Gesetzes.\n\n",
                              false});
    }
    abschnitte.push_back({std::string(hinweis) + "\n\n", false});
    std::string portale = "Gesetzestexte aus den amtlichen Portalen:\n";
    const auto zeilen = portalzeilen();
    // The line break goes before each line but the first, so the list ends without one and the gap
    // below comes from the block's ending alone.
    for (std::size_t i = 0; i < zeilen.size(); ++i) portale += (i ? "\n" : "") + zeilen[i];
    abschnitte.push_back({portale + "\n\n", true});
    // The year is taken from the same build date as the month above: a collection built in March
    // 2026 gives 1998–2026.
    const int jahr = std::stoi(basis::deutschFormatiert(stand ? stand->gebaut : jetzt, "yyyy"));
    abschnitte.push_back({"Amtliche Werke im Sinne des § 5 UrhG – frei von Urheberrecht.\n" + unionsrecht(jahr), true});
    return abschnitte;
}

std::string nachweisText(const std::vector<Abschnitt>& abschnitte) {
    std::string text;
    for (const auto& a : abschnitte) text += a.text;
    return text;
}

}  // namespace Herkunft
}  // namespace app
