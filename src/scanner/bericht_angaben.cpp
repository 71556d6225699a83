/*
 * Composes the texts that identify the program and the system from build macros and QSysInfo. The
 * functions returning a reference keep their text in a function-local static: the first call
 * builds it, and later calls hand back the same object.
 */
#include "scanner/bericht_angaben.h"

#include <QString>
#include <QSysInfo>

#include "programmversion.h"

namespace scanner {
namespace {

std::string oderFrage(const std::string& wert) {
    return wert.empty() ? "?" : wert;
}

}  // namespace

std::string programmversion() { return TESSALUMA_PROGRAMMVERSION; }

std::string buildnummer() { return TESSALUMA_BUILDNUMMER; }

const std::string& versionsText() {
    static const std::string text = oderFrage(programmversion()) + " (" + oderFrage(buildnummer()) + ")";
    return text;
}

const std::string& systemText() {
    static const std::string text = [] {
        // A kernel version of "6.8.0" with an empty distribution name ends up as "Linux 6.8.0
        // (?)".
        const std::string kern = QSysInfo::kernelVersion().toStdString();
        // Without an os-release file the system reports itself as "unknown" and names only the kernel.
        const std::string verteilung =
            QSysInfo::productType() == QLatin1String("unknown") ? "" : QSysInfo::prettyProductName().toStdString();
        return "Linux " + oderFrage(kern) + " (" + oderFrage(verteilung) + ")";
    }();
    return text;
}

const std::string& supportAdresse() {
    static const std::string adresse = TESSALUMA_SUPPORTADRESSE;
    return adresse;
}

}  // namespace scanner
