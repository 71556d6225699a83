/*
 * Turns groups of equally worded laws into a plan without writing to the library. `plane` fetches
 * the groups, skips those known to be alike on purpose and hands the others to `entscheiden`,
 * which looks at status lines first and at a year in the name second. Each group ends up either as
 * decided cases, one for each name to be given up, or as a single unclear entry.
 */
#include "tooling/pflege/bereinigung.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <algorithm>
#include <exception>

#include "basis/regex.h"
#include "basis/sqlite.h"
#include "tooling/pruefung/bewusst_gleichlautend.h"
#include "tooling/pruefung/doppelgaenger.h"
#include "tooling/pruefung/quellschluessel.h"

namespace tooling::Bereinigung {
namespace {

using Gruppe = std::vector<Bestandspruefung::Doppelgaenger>;

bool traegtStandangaben(SQLite::Database& db, const Bestandspruefung::Doppelgaenger& mitglied) {
    // A count that cannot be read only takes the member out of the ones with status lines.
    try {
        SQLite::Statement zaehlen(db, "SELECT count(*) FROM gesetz_stand WHERE gesetz = ? AND quelle = ?");
        zaehlen.bind(1, mitglied.gesetz);
        zaehlen.bind(2, mitglied.quelle);
        return zaehlen.executeStep() && zaehlen.getColumn(0).getInt64() > 0;
    } catch (const std::exception&) {
        return false;
    }
}

bool hatJahreszahl(const std::string& gesetz) {
    // The year must be four digits at the very end after a blank: "BauO 2018" matches, "BauO2018"
    // and "BauO 2018 II" do not.
    static const basis::Regex jahr("\\s+\\d{4}$");
    return jahr.findet(gesetz);
}

bool bewusstGleichlautend(const Gruppe& gruppe) {
    const auto& bekannt = Bestandspruefung::bewusstGleichlautend();
    // Every member has to be listed. One unlisted name is enough to send the whole group on to the
    // decision.
    return std::all_of(gruppe.begin(), gruppe.end(), [&](const Bestandspruefung::Doppelgaenger& m) {
        return bekannt.contains(quellschluessel(m.quelle, m.gesetz));
    });
}

void entscheiden(SQLite::Database& db, const Gruppe& gruppe, Plan& plan) {
    std::vector<const Bestandspruefung::Doppelgaenger*> mitStand;
    std::vector<const Bestandspruefung::Doppelgaenger*> ohneJahr;
    for (const auto& mitglied : gruppe) {
        if (traegtStandangaben(db, mitglied)) mitStand.push_back(&mitglied);
        if (!hatJahreszahl(mitglied.gesetz)) ohneJahr.push_back(&mitglied);
    }
    const Bestandspruefung::Doppelgaenger* behalten = nullptr;
    std::string grund;
    // Status lines outrank the name: a sole carrier is kept even if its name ends in a year. With
    // two carriers the group is unclear, and the year is not consulted.
    if (mitStand.size() == 1) {
        behalten = mitStand.front();
        grund = "trägt Standangaben";
    } else if (mitStand.empty() && ohneJahr.size() == 1) {
        behalten = ohneJahr.front();
        grund = "ohne Jahreszahl";
    }
    if (!behalten) {
        Unklar unklar{gruppe.front().quelle, {}, gruppe.front().normen};
        for (const auto& mitglied : gruppe) unklar.kuerzel.push_back(mitglied.gesetz);
        std::sort(unklar.kuerzel.begin(), unklar.kuerzel.end());
        plan.unklar.push_back(std::move(unklar));
        return;
    }
    for (const auto& mitglied : gruppe) {
        // The kept name gets no case of its own, so a decided group of three names yields two
        // cases.
        if (mitglied.gesetz == behalten->gesetz) continue;
        plan.faelle.push_back({behalten->quelle, behalten->gesetz, mitglied.gesetz, mitglied.normen, grund});
    }
}

}  // namespace

Plan plane(const std::string& bestand) {
    const auto gruppen = Bestandspruefung::doppelgaenger(bestand);
    const auto db = basis::oeffne(bestand, basis::Zugriff::lesen);
    Plan plan;
    for (const auto& gruppe : gruppen) {
        if (gruppe.empty() || bewusstGleichlautend(gruppe)) continue;
        entscheiden(*db, gruppe, plan);
    }
    return plan;
}

}  // namespace tooling::Bereinigung
