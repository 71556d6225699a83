/*
 * Shows an alert as a modal dialog and reduces the answer to a button index, which fragen turns
 * into yes or no and melden drops.
 */
#include "app/hinweisfenster.h"

#include "palette/hinweisdialog.h"

namespace app {

namespace {

QString q(const std::string& s) {
    return QString::fromStdString(s);
}

int zeigen(const std::string& titel, const std::string& text, const QStringList& knoepfe) {
    palette::Hinweisdialog dialog(q(titel), q(text), knoepfe);
    dialog.setObjectName(QStringLiteral("hinweis"));
    dialog.raise();
    dialog.activateWindow();
    // Blocks in an event loop of its own until the dialog closes; only then is the choice read.
    dialog.exec();
    return dialog.gewaehlt();
}

}  // namespace

bool Hinweisfenster::fragen(const std::string& titel, const std::string& text, const std::string& ersterKnopf,
                            const std::string& zweiterKnopf) {
    // Index 0 stands for the first button; whatever else comes back counts as no.
    return zeigen(titel, text, {q(ersterKnopf), q(zweiterKnopf)}) == 0;
}

void Hinweisfenster::melden(const std::string& titel, const std::string& text) {
    zeigen(titel, text, {QStringLiteral("OK")});
}

}  // namespace app
