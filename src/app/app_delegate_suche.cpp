// The desktop search: the providers answer from our own index, and a picked hit opens the law
// browser at its norm.
#include <QPointer>

#include "app/abgesichert.h"
#include "app/app_delegate.h"
#include "app/protokoll.h"
#include "suchindex/indexdatei.h"
#include "suchindex/spotlightbestand.h"

namespace app {

namespace {

std::vector<plattform::Suchanbieter::Treffer> alsTreffer(const std::vector<suchindex::Eintrag>& eintraege) {
    std::vector<plattform::Suchanbieter::Treffer> treffer;
    for (const auto& e : eintraege) treffer.push_back({e.kennung, e.titel, e.beschreibung});
    return treffer;
}

}  // namespace

void AppDelegate::suchanbieterEinrichten() {
    if (!umgebung_.suchanbieter || umgebung_.suchindex.empty()) return;
    const auto pfad = umgebung_.suchindex;
    // Each answer opens the index afresh: the pass may have replaced it meanwhile. Terms the
    // index cannot take find nothing.
    auto lesen = [pfad](auto&& frage) -> std::vector<plattform::Suchanbieter::Treffer> {
        try {
            if (auto index = suchindex::Indexdatei::oeffnen(pfad)) return alsTreffer(frage(*index));
        } catch (const std::exception& e) {
            qCWarning(protokoll).noquote() << "Suchindex: Suche fehlgeschlagen:" << e.what();
        }
        return {};
    };
    QPointer<AppDelegate> schwach(this);
    const bool angeboten = umgebung_.suchanbieter->anbieten(
        {.suchen =
             [lesen](const std::vector<std::string>& begriffe) {
                 return lesen([&](suchindex::Indexdatei& i) { return i.suchen(begriffe); });
             },
         .beschreiben =
             [lesen](const std::vector<std::string>& kennungen) {
                 return lesen([&](suchindex::Indexdatei& i) { return i.nachKennungen(kennungen); });
             },
         .oeffnen = abgesichert("Desktopsuche: Treffer öffnen",
                                [schwach](const std::string& kennung) {
                                    if (schwach) schwach->spotlightTrefferOeffnen(kennung);
                                }),
         .sucheZeigen = abgesichert("Desktopsuche: Suche zeigen", [schwach](const std::vector<std::string>&) {
             if (schwach) schwach->oeffneGesetzesfenster(std::nullopt, "", std::nullopt, false);
         })});
    if (!angeboten) qCInfo(protokoll) << "Suchindex: die Desktopsuche ist nicht erreichbar";
}

bool AppDelegate::spotlightTrefferOeffnen(const std::string& kennung) {
    const auto teile = suchindex::Spotlightbestand::zerlegeKennung(kennung);
    if (!teile) return false;
    if (!spotlightTrefferZeigen_) {
        // Opening the window raises and activates it; without the delegate there is no window of
        // ours to bring to the front.
        QPointer<AppDelegate> schwach(this);
        spotlightTrefferZeigen_ = [schwach](const std::string& gesetz, const std::string& quelle,
                                            const std::string& paragraph) {
            if (schwach) schwach->oeffneGesetzesfenster(gesetz, quelle, paragraph, false);
        };
    }
    spotlightTrefferZeigen_(teile->gesetz, teile->quelle, teile->paragraph);
    return true;
}

}  // namespace app
