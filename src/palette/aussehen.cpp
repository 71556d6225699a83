/*
 * Turns the entries of `Marke` into fonts, palettes, style sheets and icons for the panel's
 * widgets. Colours pass through `farbe`, which resolves an entry for the application's current
 * appearance; the styling helpers write the result into a widget as a fixed value. A widget styled
 * in light appearance therefore keeps those colours until its helper is called again. `symbol`
 * takes a ready colour instead and looks for a theme icon before it draws one from the table of
 * SVG fragments.
 */
#include "palette/aussehen.h"

#include <QApplication>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QSvgRenderer>
#include <map>

#include "palette/schriftgroesse.h"
#include "palette/erscheinung.h"

namespace palette {

// Starts from the application font at the moment of the call; the result is a copy, so a later
// change of that font does not alter it.
QFont systemSchrift(double punkte, QFont::Weight gewicht) {
    QFont f = palette::mitGroesse(QApplication::font(), punkte);
    f.setWeight(gewicht);
    return f;
}

QFont serifSchrift(double punkte) {
    QFont f = systemSchrift(punkte);
    f.setFamilies({QStringLiteral("serif")});
    f.setStyleHint(QFont::Serif);
    return f;
}

QColor farbe(const Marke::Farbe& f, double deckkraft) {
    QColor c = f.aufloesen(aktuelleErscheinung());
    c.setAlphaF(c.alphaF() * deckkraft);
    return c;
}

void textfarbeSetzen(QWidget* widget, const Marke::Farbe& f, double deckkraft) {
    QPalette p = widget->palette();
    // A label inside a button reads the button's text role, so all three carry the colour.
    for (const auto rolle : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(rolle, farbe(f, deckkraft));
    // `deckkraft` is left out here, so links keep their full tint even in faded text.
    p.setColor(QPalette::Link, farbe(Marke::hervorhebung));
    widget->setPalette(p);
}

// The label has no parent yet: the caller owns it until a layout or a parent widget takes it over.
QLabel* beschriftung(const QString& text, const QFont& schrift, const Marke::Farbe& f, bool waehlbar) {
    auto* l = new QLabel(text);
    l->setFont(schrift);
    l->setWordWrap(true);
    // By default QLabel guesses the format and would render text that looks like markup; as plain
    // text, tags show as typed.
    l->setTextFormat(Qt::PlainText);
    textfarbeSetzen(l, f);
    if (waehlbar) l->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    return l;
}

void schlankeRollleiste(QScrollBar* leiste, int untenFrei) {
    // The 10 px bar less its 4 px right margin leaves a handle 6 px wide, so a radius of 3 px
    // rounds its ends fully. The first `arg` call fills %1 and %2, the second the lowest number
    // left, %3, so their order matters. `HexArgb` keeps the alpha, which the default name format
    // would drop.
    leiste->setStyleSheet(
        QStringLiteral("QScrollBar:vertical { background: transparent; width: 10px; margin: 2px 4px %3px 0px; }"
                       "QScrollBar::handle:vertical { background: %1; border-radius: 3px; min-height: 28px; }"
                       "QScrollBar::handle:vertical:hover { background: %2; }"
                       "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical"
                       " { height: 0px; border: none; background: none; }"
                       "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; }")
            .arg(farbe(Marke::tinteLeise, 0.35).name(QColor::HexArgb),
                 farbe(Marke::tinteLeise, 0.6).name(QColor::HexArgb))
            .arg(untenFrei));
}

void kapselKnopf(QPushButton* knopf, bool betont) {
    const QFontMetrics m(knopf->font());
    // Measured from the font the button has now, so the font must be set before this call. With a
    // font height of 17, `hoehe` is 27, the radius 13 and the style sheet's `min-height` 25, which
    // excludes the border: its 1 px above and below brings the button back to 27.
    const int hoehe = m.height() + 10;
    knopf->setMinimumHeight(hoehe);
    knopf->setFlat(false);
    knopf->setIcon({});
    // The chained calls fill the placeholders in rising order: %1 to %3 fill, text and outline, %4
    // and %5 the sizes, %6 to %8 the hover, pressed and disabled colours. A new placeholder must
    // be numbered to suit its place in the chain.
    knopf->setStyleSheet(
        QStringLiteral("QPushButton { background: %1; color: %2; border: 1px solid %3; border-radius: %4px;"
                       " padding: 0px 14px; min-height: %5px; }"
                       "QPushButton:hover { color: %6; }"
                       "QPushButton:pressed { background: %7; }"
                       "QPushButton:disabled { color: %8; }"
                       "QPushButton:focus { outline: none; }")
            .arg(betont ? farbe(Marke::tinte).name(QColor::HexArgb) : farbe(Marke::hauch).name(QColor::HexArgb),
                 betont ? farbe(Marke::papier).name(QColor::HexArgb) : farbe(Marke::tinte).name(QColor::HexArgb),
                 betont ? farbe(Marke::tinte).name(QColor::HexArgb) : farbe(Marke::kontur).name(QColor::HexArgb))
            .arg(hoehe / 2)
            .arg(hoehe - 2)
            .arg(betont ? farbe(Marke::papier, 0.8).name(QColor::HexArgb) : farbe(Marke::hervorhebung).name(QColor::HexArgb),
                 betont ? farbe(Marke::tinte, 0.8).name(QColor::HexArgb) : farbe(Marke::kontur).name(QColor::HexArgb),
                 farbe(Marke::tinteLeise, 0.6).name(QColor::HexArgb)));
}

void schlankerRegler(QSlider* regler) {
    // The handle is 14 px plus two 1 px borders, 16 px in all. The negative margins let it reach 6
    // px beyond the 4 px groove on both sides, 6 + 4 + 6 = 16, and the radius of 8 px makes it a
    // circle; these numbers have to change together.
    regler->setStyleSheet(
        QStringLiteral("QSlider::groove:horizontal { height: 4px; background: %1; border-radius: 2px; }"
                       "QSlider::sub-page:horizontal { background: %2; border-radius: 2px; }"
                       "QSlider::add-page:horizontal { background: %1; border-radius: 2px; }"
                       "QSlider::handle:horizontal { background: %3; border: 1px solid %4; width: 14px; height: 14px;"
                       " margin: -6px 0px; border-radius: 8px; }")
            .arg(farbe(Marke::linie).name(QColor::HexArgb), farbe(Marke::tinteLeise).name(QColor::HexArgb),
                 farbe(Marke::karte).name(QColor::HexArgb), farbe(Marke::tinteLeise, 0.6).name(QColor::HexArgb)));
}

namespace {

// An empty `themenname` means that no theme icon is looked up. `svg` is a fragment without the
// outer element, which `symbol` adds.
struct Zeichnung {
    const char* themenname;
    const char* svg;  // drawn in a 16 × 16 box; "C" stands for the tint
};

// Built on the first call and kept for the whole run, so the returned reference stays valid.
// Colours written out in a fragment, such as the white tick of `checkmark.circle.fill`, do not
// follow the tint.
const std::map<QString, Zeichnung>& zeichnungen() {
    static const std::map<QString, Zeichnung> z = {
        {"chevron.left", {"go-previous", R"(<path d="M10 3L5 8l5 5" fill="none" stroke="C" stroke-width="2"/>)"}},
        {"chevron.right", {"go-next", R"(<path d="M6 3l5 5-5 5" fill="none" stroke="C" stroke-width="2"/>)"}},
        {"chevron.down", {"go-down", R"(<path d="M3 6l5 5 5-5" fill="none" stroke="C" stroke-width="2"/>)"}},
        {"chevron.up", {"go-up", R"(<path d="M3 10l5-5 5 5" fill="none" stroke="C" stroke-width="2"/>)"}},
        // No freedesktop icon shows the return key; it is always drawn.
        {"return", {"", R"(<path d="M13 3v5.5H4M6.5 5.5L3.5 8.5l3 3" fill="none" stroke="C" stroke-width="1.8"/>)"}},
        {"clock.arrow.circlepath",
         {"document-open-recent",
          R"(<g fill="none" stroke="C" stroke-width="1.4"><path d="M2.6 8a5.4 5.4 0 1 0 1.6-3.8"/>)"
          R"(<path d="M4.2 1.8v2.6h2.6M8 5v3.2l2.2 1.4"/></g>)"}},
        {"menubar.arrow.up.rectangle",
         {"", R"(<g fill="none" stroke="C" stroke-width="1.3"><rect x="1.5" y="1.5" width="13" height="13" rx="2"/>)"
              R"(<path d="M1.5 4.5h13M8 13V7.5M5.8 9.6L8 7.4l2.2 2.2"/></g>)"}},
        {"doc.on.doc",
         {"edit-copy",
          R"(<g fill="none" stroke="C" stroke-width="1.3"><rect x="5.5" y="1.5" width="8" height="10" rx="1.5"/>)"
          R"(<path d="M3 4.5v8.5a1.5 1.5 0 0 0 1.5 1.5H10.5"/></g>)"}},
        {"book.closed",
         {"accessories-dictionary",
          R"(<g fill="none" stroke="C" stroke-width="1.3"><path d="M3 2.5h8.5a1 1 0 0 1 1 1V14H4.5A1.5 1.5 0 0 1 3 12.5z"/>)"
          R"(<path d="M3 12.5A1.5 1.5 0 0 1 4.5 11h8"/></g>)"}},
        {"arrow.clockwise",
         {"view-refresh", R"(<g fill="none" stroke="C" stroke-width="1.5"><path d="M13 8a5 5 0 1 1-1.6-3.7"/>)"
                          R"(<path d="M12 1.5v3.5h-3.5"/></g>)"}},
        {"magnifyingglass",
         {"edit-find", R"(<g fill="none" stroke="C" stroke-width="1.6"><circle cx="6.8" cy="6.8" r="4.3"/>)"
                       R"(<path d="M10 10l4.2 4.2"/></g>)"}},
        {"xmark.circle.fill",
         // The cross is cut out of the disc, so the ground shows through it in either appearance.
         {"", R"(<path fill="C" fill-rule="evenodd" d="M1 8a7 7 0 1 0 14 0a7 7 0 1 0-14 0z)"
              R"(M8 6.87L9.93 4.93L11.07 6.07L9.13 8L11.07 9.93L9.93 11.07L8 9.13L6.07 11.07L4.93 9.93)"
              R"(L6.87 8L4.93 6.07L6.07 4.93z"/>)"}},
        {"link",
         {"insert-link",
          R"(<g fill="none" stroke="C" stroke-width="1.5"><path d="M7 9.2a3 3 0 0 0 4.2 0l2.3-2.3a3 3 0 0 0-4.2-4.2L8.2 3.8"/>)"
          R"(<path d="M9 6.8a3 3 0 0 0-4.2 0L2.5 9.1a3 3 0 0 0 4.2 4.2l1.1-1.1"/></g>)"}},
        {"sidebar.left",
         {"", R"(<g fill="none" stroke="C" stroke-width="1.3"><rect x="1.5" y="2.5" width="13" height="11" rx="2"/>)"
              R"(<path d="M6 2.5v11M3 5h1.5M3 7h1.5M3 9h1.5"/></g>)"}},
        {"line.3.horizontal.decrease",
         {"", R"(<path d="M2 4h12M4.5 8h7M7 12h2" fill="none" stroke="C" stroke-width="1.6"/>)"}},
        {"pin",
         {"window-pin",
          R"(<g fill="none" stroke="C" stroke-width="1.3"><path d="M5.5 1.8h5M6.8 1.8v4.6L4.2 9.4h7.6L9.2 6.4V1.8"/>)"
          R"(<path d="M8 9.4v5"/></g>)"}},
        {"pin.fill",
         {"window-pin",
          R"(<g fill="C" stroke="C" stroke-width="1.3"><path d="M5.5 1.8h5M6.8 1.8v4.6L4.2 9.4h7.6L9.2 6.4V1.8z"/>)"
          R"(<path d="M8 9.4v5"/></g>)"}},
        {"exclamationmark.bubble",
         {"dialog-warning",
          R"(<g fill="none" stroke="C" stroke-width="1.3"><path d="M3.5 2h9A1.5 1.5 0 0 1 14 3.5v6a1.5 1.5 0 0 1-1.5 1.5H7.5L4.5 14v-3h-1A1.5 1.5 0 0 1 2 9.5v-6A1.5 1.5 0 0 1 3.5 2z"/>)"
          R"(<path d="M8 4.2v3.2M8 8.6v.9"/></g>)"}},
        // Tinted symbols of the first-run guide: a theme icon would lose the tint they carry.
        {"text.magnifyingglass",
         {"", R"(<g fill="none" stroke="C" stroke-width="1.4"><path d="M1.5 3h8M1.5 6h4.5M1.5 9h3"/>)"
              R"(<circle cx="10" cy="9.5" r="3.2"/><path d="M12.3 11.8l2.4 2.4"/></g>)"}},
        {"checkmark.circle.fill",
         {"", R"(<circle cx="8" cy="8" r="7" fill="C"/>)"
              R"(<path d="M4.8 8.3l2.2 2.2 4.2-4.6" fill="none" stroke="#ffffff" stroke-width="1.7"/>)"}},
        {"arrow.up", {"", R"(<path d="M8 14V2.5M3.5 7L8 2.5 12.5 7" fill="none" stroke="C" stroke-width="2"/>)"}},
        {"xmark", {"window-close", R"(<path d="M2.5 2.5l11 11M13.5 2.5l-11 11" fill="none" stroke="C" stroke-width="1.8"/>)"}},
        {"doc.richtext",
         {"application-pdf", R"(<g fill="none" stroke="C" stroke-width="1.3"><path d="M4 1.5h5.5l3 3v10H4z"/>)"
                             R"(<path d="M6 8h4.5M6 10.5h4.5"/></g>)"}},
        {"map",
         {"image-x-generic",
          R"(<g fill="none" stroke="C" stroke-width="1.3"><path d="M1.5 3.5l4.5-1.5 4 1.5 4.5-1.5v10.5l-4.5 1.5-4-1.5-4.5 1.5z"/>)"
          R"(<path d="M6 2v10.5M10 3.5V14"/></g>)"}},
    };
    return z;
}

}  // namespace

QPixmap symbol(const QString& name, const QColor& tinte, int pixel) {
    const auto it = zeichnungen().find(name);
    // An unknown name gives a null pixmap.
    if (it == zeichnungen().end()) return {};
    if (*it->second.themenname) {
        const QIcon thema = QIcon::fromTheme(QString::fromLatin1(it->second.themenname));
        // A theme icon keeps its own colours, `tinte` having no effect on it; an entry that must
        // show the tint needs an empty theme name.
        if (!thema.isNull()) return thema.pixmap(pixel, pixel);
    }
    QString svg = QStringLiteral(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 16 16">%1</svg>)")
                      .arg(QString::fromLatin1(it->second.svg));
    // The quotes are part of the match, so only a whole attribute value is replaced and no letter
    // inside path data. `HexRgb` leaves the alpha out; the painter's opacity below brings it back.
    svg.replace(QStringLiteral("\"C\""), QStringLiteral("\"%1\"").arg(tinte.name(QColor::HexRgb)));
    // The bitmap gets the device's pixels but is drawn in logical ones: `pixel` 10 at a ratio of 2
    // gives a 20 × 20 bitmap that takes up 10 × 10. The ratio must be set before the painter
    // starts, as the target rectangle below is in logical units.
    const qreal skala = qApp ? qApp->devicePixelRatio() : 1.0;
    QPixmap bild(QSize(pixel, pixel) * skala);
    bild.setDevicePixelRatio(skala);
    // A new pixmap holds undefined content, which would show around the strokes.
    bild.fill(Qt::transparent);
    QPainter maler(&bild);
    maler.setOpacity(tinte.alphaF());
    QSvgRenderer(svg.toUtf8()).render(&maler, QRectF(0, 0, pixel, pixel));
    return bild;
}

}  // namespace palette
