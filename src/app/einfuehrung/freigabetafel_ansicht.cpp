/*
 * Builds the card's content as a column, with the arrow above a row of program icon and two texts,
 * and paints the glass behind it. The width is fixed and the height follows from the finished
 * layout; the surrounding window copies that size, so both must be settled in the constructor.
 */
#include "app/einfuehrung/freigabetafel_ansicht.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include "app/einfuehrung/miniaturzeichnung.h"
#include "palette/marke.h"
#include "palette/aussehen.h"

namespace einfuehrung {

namespace {

namespace Marke = palette::Marke;

QLabel* tafelPfeil() {
    auto* pfeil = new QLabel;
    pfeil->setFixedSize(26, 26);
    QPixmap bild(26, 26);
    bild.fill(Qt::transparent);
    {
        // The inner scope ends the painter before the pixmap is handed to the label.
        QPainter maler(&bild);
        maler.setRenderHint(QPainter::Antialiasing);
        maler.setPen(Qt::NoPen);
        maler.setBrush(palette::farbe(Marke::hervorhebung, 0.14));
        maler.drawEllipse(QRectF(0, 0, 26, 26));
        // A 13-point symbol in the 26-point circle leaves (26 - 13) / 2 = 6.5 on each side.
        maler.drawPixmap(QPointF(6.5, 6.5),
                         palette::symbol(QStringLiteral("arrow.up"), palette::farbe(Marke::hervorhebung), 13));
    }
    pfeil->setPixmap(bild);
    return pfeil;
}

}  // namespace

FreigabetafelAnsicht::FreigabetafelAnsicht(QWidget* eltern) : QWidget(eltern) {
    setFixedWidth(breite);
    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(16, 14, 16, 14);
    spalte->setSpacing(10);
    spalte->addWidget(tafelPfeil(), 0, Qt::AlignHCenter);

    auto* reihe = new QHBoxLayout;
    reihe->setSpacing(12);
    const QIcon icon = QApplication::windowIcon();
    // Without a window icon the row holds just the texts, which then start at the left margin.
    if (!icon.isNull()) {
        auto* symbol = new QLabel;
        symbol->setFixedSize(36, 36);
        symbol->setPixmap(icon.pixmap(36, 36));
        symbol->setScaledContents(true);
        reihe->addWidget(symbol, 0, Qt::AlignVCenter);
    }
    auto* texte = new QVBoxLayout;
    texte->setSpacing(3);
    texte->addWidget(palette::beschriftung(QStringLiteral("Schalter bei „Tessaluma“ einschalten"),
                                                palette::systemSchrift(13.5, QFont::DemiBold), Marke::tinte));
    texte->addWidget(palette::beschriftung(
        QStringLiteral("Falls das System danach einen Neustart verlangt, bestätige ihn und kehre hierher zurück."),
        palette::systemSchrift(11.5), Marke::tinteLeise));
    reihe->addLayout(texte, 1);
    spalte->addLayout(reihe);
    // Asked last, because the height depends on everything in the column and on how the texts wrap
    // at this width.
    setFixedHeight(spalte->totalHeightForWidth(breite));
}

void FreigabetafelAnsicht::paintEvent(QPaintEvent*) {
    QPainter maler(this);
    maler.setRenderHint(QPainter::Antialiasing);
    const QRectF flaeche = QRectF(rect());
    QPainterPath form;
    // The radius of 18 matches the window's mask; changing one alone would cut into the painted
    // corners or leave them uncovered.
    form.addRoundedRect(flaeche, 18, 18);
    glasZeichnen(maler, form, palette::farbe(Marke::fensterGrund, 0.9), 0.18);
}

}  // namespace einfuehrung
