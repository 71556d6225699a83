#pragma once
// What the tests of the result panel's views share: entries read from the real test library,
// small fixture entries, and screenshots written into the build folder.

#include <QString>
#include <QWidget>
#include <optional>
#include <string>
#include <vector>

#include "panel/norm_entry.h"

namespace ansicht {

// An entry for a norm of the real test library, citing `absatz` when given.
panel::NormEntry echterEintrag(const std::string& gesetz, const std::string& paragraph, const std::string& label,
                               std::optional<std::string> absatz = std::nullopt);

// An entry made from a wording of our own.
panel::NormEntry eintrag(const std::string& text, std::optional<std::string> absatz = std::nullopt,
                         std::vector<normtext::Fussnoten::Eintrag> fussnoten = {});

// Lays the widget out at its width and natural height, paints it on the panel's paper and
// writes the PNG into the build folder; returns the image's path.
QString bildSchreiben(QWidget& widget, const QString& name, int breite = 500);

// The visible texts of the labels and text fields below a widget, in widget order.
std::vector<QString> texte(const QWidget& widget);

// The typeset text below a widget: its text fields joined by blanks (a paragraph's marker and
// body are fields of their own).
QString normtext(const QWidget& widget);

}  // namespace ansicht
