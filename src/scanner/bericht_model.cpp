#include "scanner/bericht_model.h"

#include <QPointer>

#include "basis/abgefangen.h"
#include "scanner/bericht_mail.h"

namespace scanner {

BerichtWirkungen BerichtWirkungen::von(plattform::Prozessstarter& prozesse, plattform::DesktopOeffner& desktop) {
    BerichtWirkungen w;
    w.ausfuehren = [&prozesse](const std::string& programm, const std::vector<std::string>& argumente,
                               std::function<void(int)> fertig) {
        prozesse.ausfuehren(programm, argumente, std::move(fertig));
    };
    w.linkOeffnen = [&desktop](const std::string& url) { return desktop.linkOeffnen(url); };
    w.ordnerOeffnen = [&desktop](const std::filesystem::path& ordner, std::function<void()> misslungen) {
        return desktop.ordnerOeffnen(ordner, std::move(misslungen));
    };
    return w;
}

BerichtModel::BerichtModel(Fehlerbericht bericht, BerichtWirkungen w, std::string adresse, QObject* eltern)
    : QObject(eltern), wirkungen(std::move(w)), supportAdresse(std::move(adresse)), bericht_(std::move(bericht)) {}

void BerichtModel::setzeBeschreibung(std::string beschreibung) {
    if (beschreibung == beschreibung_) return;
    beschreibung_ = std::move(beschreibung);
    emit beschreibungGeaendert();
}

void BerichtModel::setzeFehler(std::optional<std::string> fehler) {
    if (fehler == fehler_) return;
    fehler_ = std::move(fehler);
    emit fehlerGeaendert();
}

bool BerichtModel::speichernGelungen() {
    // Called from the window's buttons: a file that cannot be written is shown, never thrown on.
    return basis::abgefangen(
        "Bericht speichern",
        [this] {
            auto ordner = bericht_.speichern(beschreibung_);
            if (ordner != gespeichertIn_) {
                gespeichertIn_ = std::move(ordner);
                emit gespeichertInGeaendert();
            }
            setzeFehler(std::nullopt);
            return true;
        },
        [this](std::string_view grund) {
            setzeFehler(std::string(grund));
            return false;
        });
}

void BerichtModel::speichern() {
    speichernGelungen();
}

void BerichtModel::imDateimanagerZeigen() {
    if (!gespeichertIn_) return;
    const std::filesystem::path ordner = *gespeichertIn_;
    QPointer<BerichtModel> selbst(this);
    const auto misslungen = [selbst, ordner] {
        if (selbst) selbst->ordnerNichtGezeigt(ordner);
    };
    if (!wirkungen.ordnerOeffnen || !wirkungen.ordnerOeffnen(ordner, misslungen)) misslungen();
}

void BerichtModel::ordnerNichtGezeigt(const std::filesystem::path& ordner) {
    // After a failed mail hand-off its message stays: the folder it asks for is named beside it.
    const std::string satz = "Kein Dateimanager gefunden. Der Bericht liegt in " + ordner.string() + ".";
    if (fehler_ && fehler_->find(satz) != std::string::npos) return;
    setzeFehler(fehler_ ? *fehler_ + " " + satz : satz);
}

void BerichtModel::senden() {
    // An older save would send files that no longer match what the user sees, and closing the
    // window would hide why this save failed: the error stays and nothing is handed over.
    if (!speichernGelungen()) return;
    const std::string text = berichtstext();
    const auto argumente =
        xdgEmailArgumente(supportAdresse, mailBetreff(), text, *gespeichertIn_, bericht_.mitAusschnitt());
    if (!wirkungen.ausfuehren) {
        mailLinkVersuchen(text);
        return;
    }
    QPointer<BerichtModel> selbst(this);
    wirkungen.ausfuehren("xdg-email", argumente, [selbst, text](int exitCode) {
        if (!selbst) return;
        if (exitCode == 0) {
            if (selbst->mailGeoeffnet) selbst->mailGeoeffnet();
        } else {
            selbst->mailLinkVersuchen(text);
        }
    });
}

void BerichtModel::mailLinkVersuchen(const std::string& text) {
    const bool geoeffnet =
        wirkungen.linkOeffnen && wirkungen.linkOeffnen(mailtoLink(supportAdresse, mailBetreff(), text));
    // A report without an image is its text alone, and the link carries all of it.
    if (geoeffnet && !bericht_.mitAusschnitt()) {
        if (mailGeoeffnet) mailGeoeffnet();
        return;
    }
    setzeFehler(geoeffnet ? "Bild bitte selbst anhängen: ausschnitt.png im Berichtsordner."
                          : "Kein E-Mail-Programm gefunden. Bitte den Ordner an " + supportAdresse + " schicken.");
    imDateimanagerZeigen();
}

}  // namespace scanner
