/*
 * Builds the label and the tooltip of a quick-switch chip from the law's names, its source and the
 * reason it is offered.
 */
#include "browser/kurzbezeichnung.h"

#include "basis/text.h"
#include "citations/kuerzelanzeige.h"

namespace browser {

std::string kurzbezeichnung(std::string_view gesetz, std::string_view quelle, std::string_view langname) {
    std::string label = citations::Kuerzelanzeige::anzeigename(gesetz, langname, quelle);
    basis::Positionen positionen(label);
    if (positionen.zeichenAnzahl() > chipHoechstlaenge) {
        // A label of 17 characters keeps 15 and gets "…"; trimming avoids a blank before it.
        label = basis::trimmen(positionen.teil(0, chipHoechstlaenge - 1)) + "…";
    }
    // Added after the cut, so the Land is never shortened and the whole label may exceed the
    // limit.
    if (auto land = citations::Kuerzelanzeige::landesname(quelle, true)) label += " · " + *land;
    return label;
}

std::string schnellwahlHinweis(bool gemeinsam, std::string_view offenesGesetz, std::string_view langname) {
    std::string hinweis =
        gemeinsam ? "oft zusammen mit " + std::string(offenesGesetz) + " geöffnet" : std::string("zuletzt geöffnet");
    if (langname.empty()) return hinweis;
    return std::string(langname) + " – " + hinweis;
}

}  // namespace browser
