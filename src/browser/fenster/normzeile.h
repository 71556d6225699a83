#pragma once
// One row of the reading pane: an outline entry, or one section of a long norm the reader has
// expanded. The row decides which part of a long norm it shows and puts the expander below a
// collapsed one; the rest is the block's.

#include <QWidget>

#include "browser/fenster/dokumentblock.h"
#include "browser/gesetzes_model.h"

namespace palette {
class SymbolKnopf;
}

namespace browser::fenster {

struct NormzeileWerte {
    DokumentblockWerte block;
    // A collapsed long norm: the number of its lines for the expander.
    std::optional<int> aufklappen;
};
NormzeileWerte normzeileWerte(GesetzesModel& model, const GesetzesModel::Eintrag& eintrag, int abschnittNummer);

// "Alle 1.234 Zeilen anzeigen"
QString aufklapperText(int zeilen);

class Normzeile : public QWidget {
    Q_OBJECT
public:
    Normzeile(GesetzesModel& model, const GesetzesModel::Eintrag& eintrag, int abschnittNummer,
              QWidget* eltern = nullptr);

    Dokumentblock* block() const { return block_; }
    // Null unless a collapsed long norm.
    palette::SymbolKnopf* aufklapper() const { return aufklapper_; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int breite) const override;

private:
    Dokumentblock* block_;
    palette::SymbolKnopf* aufklapper_ = nullptr;
};

}  // namespace browser::fenster
