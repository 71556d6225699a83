// The desktop search: the providers answer from our own index, a picked hit opens the law browser
// at its norm, and a start by the search ends after a quiet spell unless the user takes it up.
#include <QPointer>

#include "app/abgesichert.h"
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
                 if (!schwach) return;
                 schwach->bedienungEinrichten();
                 schwach->oeffneGesetzesfenster(std::nullopt, "", std::nullopt, false);
             }});
    auto antworten = suche.antworten();
    antworten.suchen = [schwach, suchen = std::move(antworten.suchen)](const std::vector<std::string>& begriffe) {
        if (schwach) schwach->gefragt();
        return suchen(begriffe);
    };
    antworten.beschreiben = [schwach, beschreiben = std::move(antworten.beschreiben)](
                                const std::vector<std::string>& kennungen) {
        if (schwach) schwach->gefragt();
        return beschreiben(kennungen);
    };
    if (!umgebung_.suchanbieter->anbieten(std::move(antworten)))
        qCInfo(protokoll) << "Suchindex: die Desktopsuche ist nicht erreichbar";
}

void AppDelegate::suchstilleAbwarten() {
    suchstille_.setSingleShot(true);
    suchstille_.setInterval(umgebung_.suchstille);
    const auto ende = abgesichert("Desktopsuche: Ende", [this] {
        qCInfo(protokoll) << "Desktopsuche: keine Frage mehr, das Programm endet";
        quit();
    });
    connect(&suchstille_, &QTimer::timeout, this, [ende] { ende(); });
    suchstille_.start();
}

void AppDelegate::gefragt() {
    if (suchstille_.isActive()) suchstille_.start();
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
    // The user took the program up from the search: from now on it is the program as usual.
    bedienungEinrichten();
    spotlightTrefferZeigen_(teile->gesetz, teile->quelle, teile->paragraph);
    return true;
}

}  // namespace app
