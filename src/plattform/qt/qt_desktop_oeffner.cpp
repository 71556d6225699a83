#include "plattform/qt/qt_desktop_oeffner.h"

#include <QString>
#include <QUrl>

namespace plattform {

bool QtDesktopOeffner::linkOeffnen(const std::string& url, Misslungen misslungen) {
    // The link is already encoded; strict parsing refuses what is not.
    const QUrl link(QString::fromStdString(url), QUrl::StrictMode);
    const QString schema = link.scheme().toLower();
    if (!link.isValid() || (schema != "http" && schema != "https" && schema != "mailto")) return false;
    return uebergeben(link.toString(QUrl::FullyEncoded).toStdString(), std::move(misslungen));
}

bool QtDesktopOeffner::ordnerOeffnen(const std::filesystem::path& ordner, Misslungen misslungen) {
    // Absolute, so that no name is taken for an option of the opener.
    std::error_code fehler;
    const auto pfad = std::filesystem::absolute(ordner, fehler);
    if (fehler) return false;
    return uebergeben(pfad.string(), std::move(misslungen));
}

bool QtDesktopOeffner::dateiOeffnen(const std::filesystem::path& datei, Misslungen misslungen) {
    if (datenordner_.empty() || !liegtImOrdner(datei, datenordner_)) return false;
    return uebergeben(datei.string(), std::move(misslungen));
}

bool QtDesktopOeffner::uebergeben(const std::string& ziel, Misslungen misslungen) {
    // xdg-open picks the desktop's own opener (gio, kde-open, …) and ends with a non-zero code when
    // none took the target, or when it is not installed at all.
    prozesse_.ausfuehren("xdg-open", {ziel}, [misslungen = std::move(misslungen)](int code) {
        if (code != 0 && misslungen) misslungen();
    });
    return true;
}

}  // namespace plattform
