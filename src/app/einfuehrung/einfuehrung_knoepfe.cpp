/*
 * Draws the parts the guide's pages have in common: capsule button, quiet link, centred labels, a
 * heading with balanced lines and a few symbols. Sizes are in pixels, and the size hints use the
 * same measures as the painting, so the two must change together. The buttons resolve their
 * colours on every paint, whereas labels and symbol fields keep the colour they got when made. The
 * label functions return widgets without a parent, which the caller has to place in a layout or
 * parent.
 */
#include "app/einfuehrung/einfuehrung_knoepfe.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>

#include "palette/erscheinung.h"

namespace einfuehrung {

namespace Marke = palette::Marke;

QFont einfuehrungsschrift(double punkte, QFont::Weight gewicht) {
    QFont f;
    // Rounds to whole pixels, so 13.5 becomes 14.
    f.setPixelSize(static_cast<int>(punkte + 0.5));
    f.setWeight(gewicht);
    return f;
}

QColor einfuehrungsfarbe(const Marke::Farbe& farbe, double deckkraft) {
    QColor c = farbe.aufloesen(palette::aktuelleErscheinung());
    // Scales the colour's own alpha instead of replacing it: a colour at 0.5 with a deckkraft of
    // 0.32 ends at 0.16.
    c.setAlphaF(static_cast<float>(c.alphaF() * deckkraft));
    return c;
}

Hauptknopf::Hauptknopf(const QString& titel, QWidget* eltern) : QAbstractButton(eltern) {
    setText(titel);
    setFont(einfuehrungsschrift(14, QFont::DemiBold));
    setCursor(Qt::PointingHandCursor);
    // Reached with the Tab key; a click does not take the focus.
    setFocusPolicy(Qt::TabFocus);
    drehung_.setStartValue(0.0);
    drehung_.setEndValue(360.0);
    drehung_.setDuration(900);
    // Turns without end, once every 900 ms, until setBeschaeftigt stops it. Each new value only
    // asks for a repaint; paintEvent reads the angle itself.
    drehung_.setLoopCount(-1);
    connect(&drehung_, &QVariantAnimation::valueChanged, this, [this] { update(); });
}

void Hauptknopf::setTitel(const QString& titel) {
    if (titel == text()) return;
    setText(titel);
    updateGeometry();
    update();
}

void Hauptknopf::setBeschaeftigt(bool wert) {
    if (wert == beschaeftigt_) return;
    beschaeftigt_ = wert;
    // Disabling blocks mouse and keyboard alike while the work runs.
    setEnabled(!wert);
    if (wert)
        drehung_.start();
    else
        drehung_.stop();
    // The spinner widens the size hint, so the layout has to ask again.
    updateGeometry();
    update();
}

QSize Hauptknopf::sizeHint() const {
    const QFontMetrics m(font());
    // A title 60 pixels wide gives 60 + 52 = 112; busy, the 16 of the spinner and its gap of 8
    // make it 136.
    int breite = m.horizontalAdvance(text()) + 2 * 26;
    if (beschaeftigt_) breite += 16 + 8;
    return {breite, m.height() + 2 * 10};
}

// Clicks count only inside the drawn capsule. On a button of 100 by 40 the radius is 20, so the
// point (1, 1) lies about 27 from the corner's centre (20, 20) and misses.
bool Hauptknopf::hitButton(const QPoint& punkt) const {
    QPainterPath kapsel;
    const QRectF r = rect();
    kapsel.addRoundedRect(r, r.height() / 2, r.height() / 2);
    return kapsel.contains(punkt);
}

void Hauptknopf::paintEvent(QPaintEvent*) {
    QPainter maler(this);
    maler.setRenderHint(QPainter::Antialiasing);
    maler.setOpacity(Primaerstil::deckkraft(isDown()));
    const QRectF r = rect();
    maler.setPen(Qt::NoPen);
    maler.setBrush(einfuehrungsfarbe(Marke::tinte, fuelldeckkraft()));
    maler.drawRoundedRect(r, r.height() / 2, r.height() / 2);

    const QColor papier = einfuehrungsfarbe(Marke::papier);
    const QFontMetrics m(font());
    const int textbreite = m.horizontalAdvance(text());
    // Uses the same spinner width and gap as sizeHint, so spinner and title are centred as one
    // group. At 136 wide with a 60 pixel title the group takes 84 and starts at 26.
    const int gesamt = textbreite + (beschaeftigt_ ? 16 + 8 : 0);
    double x = (r.width() - gesamt) / 2;
    if (beschaeftigt_) {
        // A circle of 12 inset by 2 in its slot of 16, which leaves room for the stroke reaching 1
        // pixel beyond it.
        const QRectF kreis(x + 2, (r.height() - 12) / 2, 12, 12);
        QPen stift(papier, 2);
        stift.setCapStyle(Qt::RoundCap);
        maler.setPen(stift);
        maler.setBrush(Qt::NoBrush);
        // Qt counts arcs in sixteenths of a degree, counter-clockwise. The minus sign makes the
        // spinner run clockwise: at 90 degrees the start is -1440. The arc spans 270 degrees and
        // leaves a quarter open.
        const int start = static_cast<int>(-drehung_.currentValue().toDouble() * 16);
        maler.drawArc(kreis, start, 270 * 16);
        x += 16 + 8;
    }
    maler.setPen(papier);
    maler.setFont(font());
    maler.drawText(QRectF(x, 0, textbreite + 1, r.height()), Qt::AlignVCenter | Qt::AlignLeft, text());
}

Nebenknopf::Nebenknopf(const QString& titel, QWidget* eltern) : QAbstractButton(eltern) {
    setText(titel);
    setFont(einfuehrungsschrift(13));
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
}

QSize Nebenknopf::sizeHint() const {
    const QFontMetrics m(font());
    return {m.horizontalAdvance(text()) + 2 * 6, m.height() + 2 * 3};
}

void Nebenknopf::paintEvent(QPaintEvent*) {
    QPainter maler(this);
    maler.setOpacity(isDown() ? 0.7 : 1.0);
    maler.setPen(einfuehrungsfarbe(Marke::tinteLeise));
    maler.setFont(font());
    maler.drawText(rect(), Qt::AlignCenter, text());
}

namespace {

// Styles the given label and returns the same pointer, so that creation and styling fit in one
// expression. Plain text keeps characters such as < from being read as markup, and the vertical
// Minimum policy makes the hinted height the lower bound.
QLabel* einfuehrungstext(QLabel* l, double punkte, QFont::Weight gewicht, const Marke::Farbe& farbe) {
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    l->setFont(einfuehrungsschrift(punkte, gewicht));
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, einfuehrungsfarbe(farbe));
    l->setPalette(p);
    l->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    return l;
}

// Shared by measuring and painting in Ueberschrift and equal to the alignment and wrapping set on
// the labels; if they differed, the counted lines would not be the drawn ones.
constexpr int textFlaggen = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;

}  // namespace

Ueberschrift::Ueberschrift(const QString& text, QWidget* eltern) : QLabel(text, eltern) {}

int Ueberschrift::zeilenBei(int breite) const {
    const QFontMetrics m(font());
    // The rectangle is merely tall enough never to limit the text. The lower bound of 1 prevents a
    // division by zero.
    return m.boundingRect(QRect(0, 0, breite, 100000), textFlaggen, text()).height() / std::max(1, m.lineSpacing());
}

int Ueberschrift::ausgewogeneBreite() const {
    // QLabel sets the text in the same way at the full width, so it takes as many lines as
    // drawn here; narrowing keeps that count while the last line gains words.
    const int breite = contentsRect().width();
    const int zeilen = zeilenBei(breite);
    if (zeilen <= 1) return breite;
    int enger = 1, weiter = breite;
    // Binary search for the narrowest width that keeps the line count. weiter always holds a width
    // that fits, and enger moves past widths that need more lines. From 490 the first try is 245;
    // if that takes too many lines, enger becomes 246 and the next try is 368.
    while (enger < weiter) {
        const int mitte = (enger + weiter) / 2;
        if (zeilenBei(mitte) <= zeilen)
            weiter = mitte;
        else
            enger = mitte + 1;
    }
    return weiter;
}

// Repeats the wrapping word by word at the balanced width. A word wider than the line gets a line
// of its own, and an empty text gives an empty list.
QStringList Ueberschrift::zeilen() const {
    const int breite = ausgewogeneBreite();
    QStringList ergebnis;
    QString zeile;
    const QFontMetrics m(font());
    for (const QString& wort : text().split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString laenger = zeile.isEmpty() ? wort : zeile + QLatin1Char(' ') + wort;
        if (!zeile.isEmpty() && m.horizontalAdvance(laenger) > breite) {
            ergebnis << zeile;
            zeile = wort;
        } else {
            zeile = laenger;
        }
    }
    if (!zeile.isEmpty()) ergebnis << zeile;
    return ergebnis;
}

// Replaces QLabel's own drawing, while its size hint stays in use; the height still fits because
// balancing adds no lines.
void Ueberschrift::paintEvent(QPaintEvent*) {
    QPainter maler(this);
    const QRect innen = contentsRect();
    const int breite = ausgewogeneBreite();
    // Centres the narrowed column: 360 of 490 available pixels start 65 from the left.
    const QRect spalte(innen.left() + (innen.width() - breite) / 2, innen.top(), breite, innen.height());
    maler.setPen(palette().color(foregroundRole()));
    maler.setFont(font());
    maler.drawText(spalte, textFlaggen, text());
}

QLabel* ueberschrift(const QString& text) {
    return einfuehrungstext(new Ueberschrift(text), 30, QFont::DemiBold, Marke::tinte);
}
QLabel* fliesstext(const QString& text) {
    return einfuehrungstext(new QLabel(text), 14, QFont::Normal, Marke::tinteLeise);
}
QLabel* fussnote(const QString& text) { return einfuehrungstext(new QLabel(text), 11, QFont::Normal, Marke::tinteLeise); }

void zeichenMalen(QPainter& maler, Zeichen zeichen, const QRectF& rahmen, const QColor& farbe) {
    maler.save();
    maler.setRenderHint(QPainter::Antialiasing);
    const double s = std::min(rahmen.width(), rahmen.height());
    // The largest square centred in the frame, so a symbol is never stretched. A frame of 40 by 20
    // gives s = 20, starting 10 from the left.
    const QRectF q(rahmen.center().x() - s / 2, rahmen.center().y() - s / 2, s, s);
    // Maps coordinates from 0 to 1 onto that square; strokes scale with s as well, so the symbols
    // look alike at every size.
    const auto punkt = [&](double x, double y) { return QPointF(q.left() + x * s, q.top() + y * s); };
    switch (zeichen) {
        case Zeichen::hakenKreis: {
            maler.setPen(Qt::NoPen);
            maler.setBrush(farbe);
            maler.drawEllipse(q.adjusted(s * 0.04, s * 0.04, -s * 0.04, -s * 0.04));
            QPen stift(Qt::white, s * 0.1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
            maler.setPen(stift);
            maler.setBrush(Qt::NoBrush);
            // The temporary array lives until the end of the statement, so the pointer stays valid
            // for the call.
            maler.drawPolyline(std::array{punkt(0.29, 0.52), punkt(0.44, 0.67), punkt(0.71, 0.36)}.data(), 3);
            break;
        }
        case Zeichen::lupeKreis: {
            maler.setPen(Qt::NoPen);
            maler.setBrush(farbe);
            maler.drawEllipse(q.adjusted(s * 0.04, s * 0.04, -s * 0.04, -s * 0.04));
            QPen stift(Qt::white, s * 0.09, Qt::SolidLine, Qt::RoundCap);
            maler.setPen(stift);
            maler.setBrush(Qt::NoBrush);
            maler.drawEllipse(QRectF(punkt(0.28, 0.28), punkt(0.56, 0.56)));
            // The handle starts about 0.18 s from the lens centre at (0.42, 0.42). The ring
            // reaches 0.14 + 0.045 s outwards, so the two strokes join.
            maler.drawLine(punkt(0.55, 0.55), punkt(0.72, 0.72));
            break;
        }
        case Zeichen::dokument: {
            QPen stift(farbe, s * 0.08, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
            maler.setPen(stift);
            maler.setBrush(Qt::NoBrush);
            maler.drawRoundedRect(QRectF(punkt(0.2, 0.08), punkt(0.8, 0.92)), s * 0.08, s * 0.08);
            for (double y : {0.34, 0.5, 0.66}) maler.drawLine(punkt(0.34, y), punkt(0.66, y));
            break;
        }
        case Zeichen::lupe: {
            QPen stift(farbe, s * 0.09, Qt::SolidLine, Qt::RoundCap);
            maler.setPen(stift);
            maler.setBrush(Qt::NoBrush);
            maler.drawEllipse(QRectF(punkt(0.12, 0.12), punkt(0.66, 0.66)));
            maler.drawLine(punkt(0.62, 0.62), punkt(0.88, 0.88));
            break;
        }
    }
    maler.restore();
}

Zeichenfeld::Zeichenfeld(Zeichen zeichen, const QColor& farbe, int groesse, QWidget* eltern)
    : QWidget(eltern), zeichen_(zeichen), farbe_(farbe) {
    setFixedSize(groesse, groesse);
}

void Zeichenfeld::paintEvent(QPaintEvent*) {
    QPainter maler(this);
    zeichenMalen(maler, zeichen_, rect(), farbe_);
}

QWidget* erfolgsueberschrift(const QString& text) {
    auto* w = new QWidget;
    auto* reihe = new QHBoxLayout(w);
    reihe->setContentsMargins(0, 0, 0, 0);
    reihe->setSpacing(8);
    reihe->addStretch();
    reihe->addWidget(new Zeichenfeld(Zeichen::hakenKreis, systemgruen(), 26), 0, Qt::AlignVCenter);
    auto* titel = ueberschrift(text);
    // Makes the label ask for its full width on one line, so the check sits directly before the
    // words. Ueberschrift still wraps when painting if it gets less room.
    titel->setWordWrap(false);
    reihe->addWidget(titel);
    reihe->addStretch();
    return w;
}

}  // namespace einfuehrung
