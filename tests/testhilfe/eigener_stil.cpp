/*
 * Looks for traces of the desktop's style in three passes and gathers one line per find. It asks
 * the style of each scroll bar for an arrow button, looks at the visible buttons for icons, and
 * paints the window to count pixels in the hue of the highlight colour. The first two passes read
 * properties only; the last sees just what is painted at the current size.
 */
#include "testhilfe/eigener_stil.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QComboBox>
#include <QImage>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QWidget>
#include <cmath>

namespace testhilfe {
namespace {

std::string name(const QWidget& w) {
    return (w.metaObject()->className() + std::string(" ") + w.objectName().toStdString());
}

// Pixels of the highlight's hue, clearly coloured: the palette of the program has no blue.
int imTonDerHervorhebung(const QImage& bild, const QColor& hervorhebung) {
    const float ton = hervorhebung.hslHueF();
    int anzahl = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x) {
            const QColor c = bild.pixelColor(x, y);
            // Greyish, very dark and very light pixels are left out, since their hue says little;
            // a pure grey has none at all.
            if (c.hslSaturationF() < 0.35F || c.lightnessF() < 0.15F || c.lightnessF() > 0.9F) continue;
            float abstand = std::abs(c.hslHueF() - ton);
            // Hue is a circle from 0 to 1: 0.98 and 0.02 lie 0.96 apart directly but 0.04 around
            // the end, so they count as the same tone.
            abstand = std::min(abstand, 1.0F - abstand);
            if (abstand < 0.05F) ++anzahl;
        }
    return anzahl;
}

}  // namespace

std::vector<std::string> fremderStil(QWidget& fenster) {
    std::vector<std::string> funde;
    // The bars a scroll area of the window may show; a combo box's list is the desktop's own.
    std::vector<QScrollBar*> leisten;
    for (QAbstractScrollArea* bereich : fenster.findChildren<QAbstractScrollArea*>()) {
        bool inAuswahl = false;
        // The list of a combo box has the box among its ancestors, however deep it sits.
        for (QObject* o = bereich->parent(); o && !inAuswahl; o = o->parent()) inAuswahl = qobject_cast<QComboBox*>(o);
        if (inAuswahl) continue;
        if (bereich->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff) leisten.push_back(bereich->verticalScrollBar());
        if (bereich->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
            leisten.push_back(bereich->horizontalScrollBar());
    }
    for (QScrollBar* leiste : leisten) {
        // The option is filled by hand with a fixed size and a range of at least 10, so a bar that
        // is hidden or has nothing to scroll is judged as well.
        QStyleOptionSlider option;
        option.initFrom(leiste);
        option.orientation = leiste->orientation();
        option.minimum = leiste->minimum();
        option.maximum = std::max(leiste->maximum(), leiste->minimum() + 10);
        option.rect = QRect(0, 0, 12, 200);
        const QRect pfeil = leiste->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarAddLine,
                                                            leiste);
        // A style without arrow buttons gives an empty rectangle.
        if (pfeil.height() > 0 && pfeil.width() > 0) funde.push_back("Pfeilknopf an " + name(*leiste));
    }
    for (QAbstractButton* knopf : fenster.findChildren<QAbstractButton*>())
        if (knopf->isVisibleTo(&fenster) && !knopf->icon().isNull()) funde.push_back("Symbol auf " + name(*knopf));
    const QColor hervorhebung = fenster.palette().color(QPalette::Highlight);
    // A format without alpha, so each pixel is read as an opaque colour.
    const QImage bild = fenster.grab().toImage().convertToFormat(QImage::Format_RGB32);
    if (const int n = imTonDerHervorhebung(bild, hervorhebung); n > 0)
        funde.push_back(std::to_string(n) + " Pixel im Ton der Hervorhebung " + hervorhebung.name().toStdString());
    return funde;
}

}  // namespace testhilfe
