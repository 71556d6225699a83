/*
 * Routes the messages of one Qt log category into a caller's list and searches that list by line
 * beginnings.
 */
#include "app_delegate_hilfe.h"

#include <QMessageLogContext>
#include <cstring>

namespace app {

namespace {

std::vector<std::string>* mitschnittZiel = nullptr;

void mitschreiben(QtMsgType, const QMessageLogContext& kontext, const QString& text) {
    // The null test has to come before strcmp. Messages of other categories are dropped, since the
    // earlier handler is not called from here.
    if (mitschnittZiel && kontext.category && std::strcmp(kontext.category, "tessaluma.app") == 0)
        mitschnittZiel->push_back(text.toStdString());
}

}  // namespace

Protokollmitschnitt::Protokollmitschnitt(std::vector<std::string>& ziel) {
    mitschnittZiel = &ziel;
    vorher_ = qInstallMessageHandler(mitschreiben);
}

Protokollmitschnitt::~Protokollmitschnitt() {
    qInstallMessageHandler(vorher_);
    mitschnittZiel = nullptr;
}

bool FakeDesktop::enthaelt(const std::string& anfang) const { return position(anfang) != std::string::npos; }

std::size_t FakeDesktop::position(const std::string& anfang) const {
    // Matches at offset 0 only.
    for (std::size_t i = 0; i < ablauf.size(); ++i)
        if (ablauf[i].rfind(anfang, 0) == 0) return i;
    return std::string::npos;
}

}  // namespace app
