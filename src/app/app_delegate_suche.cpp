// The desktop search: the providers answer from our own index, and a picked hit opens the law
// browser at its norm.
#include <QPointer>

#include "app/app_delegate.h"
#include "app/protokoll.h"
#include "suchindex/desktopsuche.h"
#include "suchindex/spotlightbestand.h"

namespace app {

void AppDelegate::suchanbieterEinrichten() {
    if (!umgebung_.suchanbieter || umgebung_.suchindex.empty()) return;
    QPointer<AppDelegate> schwach(this);
    const suchindex::Desktopsuche suche(
        umgebung_.suchindex,
        {.oeffnen =
             [schwach](const std::string& kennung) {
                 if (schwach) schwach->spotlightTrefferOeffnen(kennung);
             },
         .sucheZeigen =
             [schwach](const std::vector<std::string>&) {
                 if (schwach) schwach->oeffneGesetzesfenster(std::nullopt, "", std::nullopt, false);
             }});
    if (!umgebung_.suchanbieter->anbieten(suche.antworten()))
        qCInfo(protokoll) << "Suchindex: die Desktopsuche ist nicht erreichbar";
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
