#pragma once
// What a reader sees of the typeset tables below a widget: where a cell's text begins, and the
// cells set narrower than their widest word, which break a word inside. For the tests of the
// views that show norm wording; header-only, since only those link the typesetting.

#include <QString>
#include <QWidget>
#include <optional>
#include <string>
#include <vector>

#include "normtext/views/satzbausteine.h"
#include "normtext/views/textfeld.h"

namespace testhilfe {

inline QList<normtext::views::TextFeld*> tabellenfelder(const QWidget& wurzel) {
    QList<normtext::views::TextFeld*> felder;
    for (auto* feld : wurzel.findChildren<normtext::views::TextFeld*>())
        if (qobject_cast<normtext::views::Tabellenraster*>(feld->parentWidget()) && feld->isVisibleTo(&wurzel))
            felder.append(feld);
    return felder;
}

// The left edge of the first table cell with this text, in the coordinates of `wurzel`.
inline std::optional<int> zellenanfang(const QWidget& wurzel, const QString& text) {
    for (auto* feld : tabellenfelder(wurzel))
        if (feld->reinerText() == text) return feld->mapTo(&wurzel, QPoint(0, 0)).x();
    return std::nullopt;
}

// The texts of the cells that break a word inside (half a pixel is rounding).
inline std::vector<std::string> gebrocheneZellen(const QWidget& wurzel) {
    std::vector<std::string> texte;
    for (auto* feld : tabellenfelder(wurzel))
        if (feld->width() + 0.5 < feld->mindestbreite()) texte.push_back(feld->reinerText().toStdString());
    return texte;
}

}  // namespace testhilfe
