#include "plattform/qt/qt_desktop_oeffner.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

namespace plattform {

bool QtDesktopOeffner::linkOeffnen(const std::string& url) {
    // The link is already encoded; strict parsing refuses what is not.
    const QUrl link(QString::fromStdString(url), QUrl::StrictMode);
    const QString schema = link.scheme().toLower();
    if (!link.isValid() || (schema != "http" && schema != "https" && schema != "mailto")) return false;
    return QDesktopServices::openUrl(link);
}

bool QtDesktopOeffner::ordnerOeffnen(const std::filesystem::path& ordner) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(ordner.string())));
}

bool QtDesktopOeffner::dateiOeffnen(const std::filesystem::path& datei) {
    if (datenordner_.empty() || !liegtImOrdner(datei, datenordner_)) return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(datei.string())));
}

}  // namespace plattform
