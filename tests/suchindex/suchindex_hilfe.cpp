/*
 * Collects the text of one log category's messages in a list that lives from constructor to
 * destructor. A Qt message handler is a plain function without an object, so the list and its
 * mutex belong to the whole program and one recorder may live at a time.
 */
#include "suchindex_hilfe.h"

#include <QMessageLogContext>
#include <QString>
#include <cstring>

namespace suchindex {

namespace {
std::mutex schloss;
std::vector<std::string>* ziel = nullptr;
}  // namespace

Mitschnitt::Mitschnitt() {
    std::lock_guard sperre(schloss);
    ziel = new std::vector<std::string>();
    vorher_ = qInstallMessageHandler(mitschreiben);
}

Mitschnitt::~Mitschnitt() {
    // The old handler returns first; a message still underway in another thread then finds null
    // and is dropped.
    qInstallMessageHandler(vorher_);
    std::lock_guard sperre(schloss);
    delete ziel;
    ziel = nullptr;
}

void Mitschnitt::mitschreiben(QtMsgType, const QMessageLogContext& kontext, const QString& text) {
    if (!kontext.category || std::strcmp(kontext.category, "tessaluma.suchindex") != 0) return;
    std::lock_guard sperre(schloss);
    if (ziel) ziel->push_back(text.toStdString());
}

std::vector<std::string> Mitschnitt::zeilen() const {
    std::lock_guard sperre(schloss);
    return *ziel;
}

std::vector<std::string> Mitschnitt::mit(const std::string& anfang) const {
    std::vector<std::string> gefunden;
    for (auto& z : zeilen())
        if (z.rfind(anfang, 0) == 0) gefunden.push_back(z);
    return gefunden;
}

}  // namespace suchindex
