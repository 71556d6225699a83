#pragma once
// Text fields that hold consecutive lines of one text, top to bottom: a long prose set in parts.
// To the reader they are one text: a selection dragged out of one field goes on into the others,
// and the copy shortcut copies all of it, the parts joined by the line feeds they were cut at.

#include <QPointer>
#include <QString>
#include <optional>
#include <utility>
#include <vector>

class QPoint;

namespace normtext::views {

class TextFeld;

class Feldkette {
public:
    // The next part, below all others.
    void anhaengen(TextFeld* feld);
    // A drag that began in `start` reached the point (global coordinates): `start` keeps its
    // anchor, the field under the point is selected up to the point, those between them whole.
    void ziehen(const TextFeld& start, const QPoint& global);
    // Clears the selections of all parts.
    void leeren();
    QString markierterText() const;

private:
    std::vector<QPointer<TextFeld>> felder_;
    // The first and last field the selection reaches into.
    std::optional<std::pair<std::size_t, std::size_t>> bereich_;
};

}  // namespace normtext::views
