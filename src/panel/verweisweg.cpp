/*
 * Tries an address as a reference link first and then by its scheme, so one that zielLesen accepts
 * still meets the scheme test when no follow action is set.
 */
#include "panel/verweisweg.h"

#include <QUrl>

#include "normtext/verweise.h"

namespace panel {

Verweisweg verweisweg(std::string_view url, bool folgenGesetzt) {
    if (folgenGesetzt && normtext::Verweise::zielLesen(url)) return Verweisweg::folgen;
    const auto schema = QUrl(QString::fromUtf8(url.data(), static_cast<qsizetype>(url.size()))).scheme().toLower();
    if (schema == "http" || schema == "https" || schema == "mailto") return Verweisweg::system;
    return Verweisweg::verwerfen;
}

}  // namespace panel
