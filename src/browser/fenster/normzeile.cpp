/*
 * Reads from the model what a row shows and builds the row from it: the text block and, for a long
 * norm still folded, a button that expands it. normzeileWerte collects the values without touching
 * a widget, and turns a failure while reading into a row that holds just the entry, section
 * number, law and source. The row is a snapshot, so later changes reach it only through a new row
 * or its block.
 */
#include "browser/fenster/normzeile.h"

#include <QVBoxLayout>

#include "basis/abgefangen.h"
#include "basis/datum.h"
#include "browser/fenster/aussehen.h"
#include "palette/symbol_knopf.h"

namespace browser::fenster {

namespace {

NormzeileWerte werteLesen(GesetzesModel& m, const GesetzesModel::Eintrag& eintrag, int n) {
    NormzeileWerte w;
    w.block.eintrag = eintrag;
    w.block.abschnittNummer = n;
    if (eintrag.istGruppe()) return w;
    const auto& p = eintrag.paragraph;
    w.block.norm = m.normInhalt(p);
    if (const auto it = m.fussnoten().find(p); it != m.fussnoten().end()) w.block.fussnoten = it->second;
    w.block.markiert = m.markiert() == p;
    w.block.begriff = m.suchtext();
    w.block.gesetz = m.gesetz();
    w.block.quelle = m.quelle();
    std::vector<normtext::Fussnoten::Verortung> abschnitte;
    // Norms outside grosseNormen keep an empty list, so n falls outside it and the whole norm is
    // shown.
    if (m.grosseNormen().contains(p)) abschnitte = m.abschnitte(p);
    const int anzahl = static_cast<int>(abschnitte.size());
    // A single section leaves nothing to expand. A folded norm shows its first section's pieces
    // whatever n is, and a set aufklappen is what makes the button appear.
    if (anzahl >= 2 && !m.aufgeklappteNormen().contains(p)) {
        w.block.abschnitt = normtext::Fussnoten::Verortung{abschnitte.front().stuecke, abschnitte.back().amEnde};
        w.aufklappen = m.zeilenzahl(p);
        return w;
    }
    // A number outside the sections shows the whole norm.
    if (n >= 0 && n < anzahl) w.block.abschnitt = abschnitte[static_cast<std::size_t>(n)];
    // With three sections this holds for n = 0 and 1 but not for 2; without sections 0 < −1 is
    // false.
    w.block.weitereAbschnitte = n < anzahl - 1;
    return w;
}

}  // namespace

NormzeileWerte normzeileWerte(GesetzesModel& m, const GesetzesModel::Eintrag& eintrag, int n) {
    // A library that broke while open: the norm shows as one the library lacks, with its note.
    return basis::abgefangen("Leseansicht " + eintrag.paragraph, [&] { return werteLesen(m, eintrag, n); }, [&] {
        NormzeileWerte w;
        w.block.eintrag = eintrag;
        w.block.abschnittNummer = n;
        w.block.gesetz = m.gesetz();
        w.block.quelle = m.quelle();
        return w;
    });
}

QString aufklapperText(int zeilen) {
    return QString::fromStdString("Alle " + basis::deutscheZahl(zeilen) + " Zeilen anzeigen");
}

Normzeile::Normzeile(GesetzesModel& model, const GesetzesModel::Eintrag& eintrag, int abschnittNummer,
                     QWidget* eltern)
    : QWidget(eltern) {
    auto werte = normzeileWerte(model, eintrag, abschnittNummer);
    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->setSpacing(0);
    block_ = new Dokumentblock(std::move(werte.block));
    spalte->addWidget(block_);
    if (werte.aufklappen) {
        palette::SymbolKnopf::Aussehen a;
        a.schrift = schrift(12.5, QFont::Medium);
        a.farbe = palette::Marke::akzentTief;
        a.farbeDarueber = palette::Marke::akzentTief;
        a.polster = QMargins(0, 0, 0, 14);
        aufklapper_ = new palette::SymbolKnopf("chevron.down", aufklapperText(*werte.aufklappen), a);
        const auto paragraph = eintrag.paragraph;
        // The paragraph is copied because the entry is only borrowed for the constructor and may
        // be gone by the time of the click.
        connect(aufklapper_, &QAbstractButton::clicked, this, [&model, paragraph] { model.normAufklappen(paragraph); });
        spalte->addWidget(aufklapper_, 0, Qt::AlignLeft);
    }
}

int Normzeile::heightForWidth(int breite) const {
    return layout()->totalHeightForWidth(breite);
}

}  // namespace browser::fenster
