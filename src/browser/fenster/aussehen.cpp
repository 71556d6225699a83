/*
 * Supplies the look of the window: scaled fonts, glass and card surfaces, shadows, labels, inputs
 * and buttons, and small widgets that paint their own text. Colours are taken from the palette
 * when something is drawn or built. The two text widgets remember measured widths, and the one
 * with several lines also remembers its line breaks for recent widths. A new text or font discards
 * these, and size hints and painting fill them again on demand. Height and painting use the same
 * line breaks, so the space asked for fits what is drawn.
 */
#include "browser/fenster/aussehen.h"

#include <QApplication>
#include <QPen>
#include <algorithm>
#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>

#include "palette/buehne.h"
#include "palette/erscheinung.h"
#include "palette/aussehen.h"

namespace browser::fenster {

namespace {

// Points at the reference resolution of 96 pixels per inch: a point size that is one pixel per point.
constexpr double punktJePixel = 72.0 / 96.0;
// How much of the stage shows through glass.
constexpr double glasDeckkraft = 0.72;

QPainterPath form(const QRectF& r, double radius) {
    QPainterPath pfad;
    pfad.addRoundedRect(r, radius, radius);
    return pfad;
}

// A pen one pixel wide is centred on its path, so the half-pixel inset places the line inside the
// rectangle: an edge at 100 is drawn at 99.5. The empty brush keeps the path from being filled
// over the surface already painted.
void randZeichnen(QPainter& maler, const QRectF& r, double radius) {
    maler.setPen(QPen(farbe(palette::Marke::kontur), 1));
    maler.setBrush(Qt::NoBrush);
    maler.drawPath(form(r.adjusted(0.5, 0.5, -0.5, -0.5), radius));
}

}  // namespace

QFont schrift(double punkte, QFont::Weight gewicht) {
    QFont f = QApplication::font();
    // A size of 16 becomes 12 points, which is 16 pixels at 96 pixels per inch.
    f.setPointSizeF(punkte * punktJePixel);
    f.setWeight(gewicht);
    return f;
}

QFont serif(double punkte, QFont::Weight gewicht) {
    // The serif family of the panel, sized like every other font of the window.
    QFont f = palette::serifSchrift(punkte);
    // Replaces whatever size the palette font came with, so that equal numbers mean equal sizes in
    // both font functions.
    f.setPointSizeF(punkte * punktJePixel);
    f.setWeight(gewicht);
    return f;
}

QColor farbe(const palette::Marke::Farbe& f, double deckkraft) {
    return palette::farbe(f, deckkraft);
}

void glasZeichnen(QPainter& maler, const QRectF& r, double radius) {
    // Saving and restoring leaves the caller's pen, brush and render hints as they were.
    maler.save();
    maler.setRenderHint(QPainter::Antialiasing);
    maler.fillPath(form(r, radius), farbe(palette::Marke::karte, glasDeckkraft));
    randZeichnen(maler, r, radius);
    maler.restore();
}

void karteZeichnen(QPainter& maler, const QRectF& r, double radius) {
    maler.save();
    maler.setRenderHint(QPainter::Antialiasing);
    const QPainterPath pfad = form(r, radius);
    maler.fillPath(pfad, farbe(palette::Marke::karte));
    // The next call receives the plain rectangle, so the clip is what keeps its drawing out of the
    // rounded corners.
    maler.setClipPath(pfad);
    palette::Papier::flaecheZeichnen(maler, r, palette::aktuelleErscheinung());
    // The outline is drawn without the clip, so its edge is not cut. restore() brings back any
    // clip the caller had set.
    maler.setClipping(false);
    randZeichnen(maler, r, radius);
    maler.restore();
}

// A widget holds one graphics effect and owns it, so a second call replaces the first shadow and
// deletes it. A radius of 12 gives a blur of 24.
void schattenSetzen(QWidget* widget, double radius) {
    auto* schatten = new QGraphicsDropShadowEffect(widget);
    schatten->setColor(farbe(palette::Marke::schatten));
    schatten->setBlurRadius(radius * 2);
    schatten->setOffset(0, 4);
    widget->setGraphicsEffect(schatten);
}

// The label has no parent, so the caller must put it into a layout or own it. The ink is resolved
// here, once, into the pixmap.
QLabel* symbolBeschriftung(const QString& name, const palette::Marke::Farbe& tinte, int pixel) {
    auto* l = new QLabel;
    l->setPixmap(palette::symbol(name, farbe(tinte), pixel));
    l->setFixedSize(pixel, pixel);
    return l;
}

QLabel* beschriftung(const QString& text, const QFont& f, const palette::Marke::Farbe& tinte) {
    auto* l = new QLabel(text);
    // Without this QLabel would guess the format, and a text containing tags could be shown as
    // rich text.
    l->setTextFormat(Qt::PlainText);
    l->setFont(f);
    palette::textfarbeSetzen(l, tinte);
    return l;
}

void schlichteEingabe(QLineEdit* eingabe, const QFont& f, const palette::Marke::Farbe& tinte) {
    eingabe->setFrame(false);
    eingabe->setAttribute(Qt::WA_MacShowFocusRect, false);
    eingabe->setFont(f);
    QPalette p = eingabe->palette();
    // The transparent base lets the surface behind the input show through.
    p.setColor(QPalette::Base, Qt::transparent);
    p.setColor(QPalette::Text, farbe(tinte));
    p.setColor(QPalette::PlaceholderText, farbe(palette::Marke::tinteLeise));
    eingabe->setPalette(p);
}

QPushButton* textKnopf(const QString& text, double punkte) {
    auto* knopf = new QPushButton(text);
    knopf->setFlat(true);
    knopf->setFont(schrift(punkte));
    knopf->setCursor(Qt::PointingHandCursor);
    // HexArgb writes the colour as #AARRGGBB, so its opacity survives the way through the style
    // sheet. The colour is fixed when the button is made.
    knopf->setStyleSheet(QStringLiteral("QPushButton { border: none; padding: 0; color: %1; background: transparent; }")
                             .arg(farbe(palette::Marke::akzent).name(QColor::HexArgb)));
    return knopf;
}

Flaeche::Flaeche(Art art, double radius, QWidget* eltern) : QWidget(eltern), art_(art), radius_(radius) {}

void Flaeche::paintEvent(QPaintEvent*) {
    QPainter maler(this);
    if (art_ == Art::glas)
        glasZeichnen(maler, rect(), radius_);
    else
        karteZeichnen(maler, rect(), radius_);
}

Feldkapsel::Feldkapsel(double radius, bool umrandet, QWidget* eltern)
    : QWidget(eltern), radius_(radius), umrandet_(umrandet) {}

void feldkapselZeichnen(QPainter& maler, const QRectF& rechteck, double radius, bool umrandet) {
    maler.save();
    maler.setRenderHint(QPainter::Antialiasing);
    maler.setBrush(farbe(palette::Marke::hauch));
    if (umrandet)
        maler.setPen(QPen(farbe(palette::Marke::kontur), 1));
    else
        maler.setPen(Qt::NoPen);
    // The inset applies with and without an outline, so both kinds of capsule have the same size.
    maler.drawRoundedRect(rechteck.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    maler.restore();
}

void Feldkapsel::paintEvent(QPaintEvent*) {
    QPainter maler(this);
    feldkapselZeichnen(maler, QRectF(rect()), radius_, umrandet_);
}

Einzeiler::Einzeiler(const QFont& f, const palette::Marke::Farbe& tinte, Qt::TextElideMode kuerzen, QWidget* eltern)
    : QWidget(eltern), tinte_(tinte), kuerzen_(kuerzen) {
    setFont(f);
    // The fixed vertical policy holds the widget at the height of its size hint, one line of text.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void Einzeiler::setText(const QString& text) {
    if (text == text_) return;
    text_ = text;
    // A negative advance means "not measured"; sizeHint() measures again when the layout next
    // asks.
    vorschub_ = -1;
    updateGeometry();
    update();
}

void Einzeiler::setKuerzen(Qt::TextElideMode kuerzen) {
    kuerzen_ = kuerzen;
    // Only a repaint is needed, because the size hints do not depend on where the text is cut.
    update();
}

QString Einzeiler::gezeigt() const {
    return fontMetrics().elidedText(text_, kuerzen_, width());
}

QSize Einzeiler::sizeHint() const {
    if (vorschub_ < 0) vorschub_ = fontMetrics().horizontalAdvance(text_);
    // One spare pixel leaves room for the whole text at the hinted width.
    return {vorschub_ + 1, fontMetrics().height()};
}

QSize Einzeiler::minimumSizeHint() const {
    // The widget may shrink to about six characters, but a shorter text asks for no more than it
    // needs. With an average width of 7, a text 200 pixels wide gives 42 and one of 30 gives 31.
    return {std::min(sizeHint().width(), fontMetrics().averageCharWidth() * 6), fontMetrics().height()};
}

void Einzeiler::paintEvent(QPaintEvent*) {
    QPainter maler(this);
    maler.setPen(farbe(tinte_));
    maler.setFont(font());
    maler.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter, gezeigt());
}

void Einzeiler::changeEvent(QEvent* e) {
    // The remembered advance was measured with the old font.
    if (e->type() == QEvent::FontChange) vorschub_ = -1;
    QWidget::changeEvent(e);
}

// A limit of zero or less is raised to one line. The height-for-width flag is what makes layouts
// ask heightForWidth() for the height at a given width.
Mehrzeiler::Mehrzeiler(const QFont& f, const QColor& tinte, int hoechstensZeilen, QWidget* eltern)
    : QWidget(eltern), tinte_(tinte), hoechstens_(std::max(1, hoechstensZeilen)) {
    setFont(f);
    QSizePolicy politik(QSizePolicy::Preferred, QSizePolicy::Preferred);
    politik.setHeightForWidth(true);
    setSizePolicy(politik);
}

void Mehrzeiler::setText(const QString& text) {
    if (text == text_) return;
    text_ = text;
    // The caches must be cleared before updateGeometry(), because the layout answers that by
    // asking for sizes again.
    vergessen();
    updateGeometry();
    update();
}

void Mehrzeiler::setMarke(const QString& begriff) {
    QString marke = begriff.trimmed();
    // A term shorter than two characters after trimming counts as no term. The comparison below
    // uses the trimmed form, so added blanks at the ends change nothing.
    if (marke.size() < 2) marke.clear();
    if (marke == marke_) return;
    marke_ = marke;
    // The term also decides where the shown text begins, so the remembered line breaks no longer
    // hold.
    vergessen();
    update();
}

// Returns the text to set: unchanged if there is no occurrence or its word fits the first line
// anyway, otherwise begun at a later word behind an ellipsis so that the occurrence comes into
// view.
QString Mehrzeiler::abMarke(int breite) const {
    const qsizetype fund = marke_.isEmpty() ? -1 : text_.indexOf(marke_, 0, Qt::CaseInsensitive);
    if (fund < 0) return text_;
    // The line breaks at words: the whole word the occurrence ends in must fit.
    qsizetype wortende = text_.indexOf(QLatin1Char(' '), fund + marke_.size());
    if (wortende < 0) wortende = text_.size();
    const QString auslassung = QStringLiteral("…");
    const QFontMetrics masse = fontMetrics();
    if (masse.horizontalAdvance(text_.left(wortende)) <= breite) return text_;
    // Back from the occurrence word by word, while what stands before it takes at most half the
    // line and the line still holds it.
    qsizetype anfang = text_.lastIndexOf(QLatin1Char(' '), fund) + 1;
    while (anfang > 0) {
        // Starting two places back skips the blank just before the current word.
        const qsizetype davor = anfang >= 2 ? text_.lastIndexOf(QLatin1Char(' '), anfang - 2) + 1 : 0;
        if (davor >= anfang) break;
        const QString vorne = auslassung + text_.mid(davor, fund - davor);
        if (masse.horizontalAdvance(vorne) > breite / 2 ||
            masse.horizontalAdvance(auslassung + text_.mid(davor, wortende - davor)) > breite)
            break;
        anfang = davor;
    }
    // If the walk got back to 0, nothing is left out and the text needs no ellipsis.
    return anfang > 0 ? auslassung + text_.mid(anfang) : text_;
}

void Mehrzeiler::vergessen() {
    umbrueche_.clear();
    vorschub_ = -1;
}

void Mehrzeiler::changeEvent(QEvent* e) {
    if (e->type() == QEvent::FontChange) vergessen();
    QWidget::changeEvent(e);
}

// Breaks the text for one width and keeps the result for up to four widths; a fifth pushes out the
// one entered first. Being const, it is shared by measuring and painting, which normally ask for
// the same width.
QStringList Mehrzeiler::zeilen(int breite) const {
    for (const auto& [b, gebrochen] : umbrueche_)
        if (b == breite) return gebrochen;
    constexpr std::size_t gemerkteBreiten = 4;
    if (umbrueche_.size() == gemerkteBreiten) umbrueche_.erase(umbrueche_.begin());
    QStringList out;
    // Empty text or a width that is not positive gives no lines, and that answer is remembered
    // too.
    if (text_.isEmpty() || breite <= 0) return umbrueche_.emplace_back(breite, out).second;
    // Layouts also ask at the width of the whole text; a character's width more than that holds it
    // on one line without setting it.
    if (vorschub_ < 0) vorschub_ = fontMetrics().horizontalAdvance(text_);
    const bool bricht = text_.contains(QChar::LineSeparator) || text_.contains(QChar::ParagraphSeparator) ||
                        text_.contains(QLatin1Char('\n'));
    // With an advance of 200 and an average character of 7, widths from 207 on take this way. A
    // hard break rules it out, as such a text may need several lines at any width.
    if (!bricht && breite >= vorschub_ + fontMetrics().averageCharWidth())
        return umbrueche_.emplace_back(breite, QStringList{hoechstens_ == 1 ? text_.simplified() : text_.trimmed()})
            .second;
    const QString text = abMarke(breite);
    QTextLayout satz(text, font());
    QTextOption option;
    // A word longer than the line is broken inside instead of running past the edge.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    satz.setTextOption(option);
    satz.beginLayout();
    for (QTextLine zeile = satz.createLine(); zeile.isValid(); zeile = satz.createLine()) {
        zeile.setLineWidth(breite);
        // With a limit of three this holds once two lines are stored. simplified() turns hard
        // breaks in the remaining text into blanks, so it can stand on one line.
        if (out.size() + 1 == hoechstens_) {
            // The last line takes the rest of the text and is cut where the width ends.
            out << fontMetrics().elidedText(text.mid(zeile.textStart()).simplified(), Qt::ElideRight, breite);
            break;
        }
        out << text.mid(zeile.textStart(), zeile.textLength()).trimmed();
    }
    satz.endLayout();
    return umbrueche_.emplace_back(breite, out).second;
}

int Mehrzeiler::heightForWidth(int breite) const {
    // paintEvent() advances by the same line spacing, so height and drawing agree. The line limit
    // also bounds the height.
    return static_cast<int>(zeilen(breite).size()) * fontMetrics().lineSpacing();
}

QSize Mehrzeiler::sizeHint() const {
    // Wide enough for its whole text on one line; the layout gives it less and asks how tall.
    // At that width the whole text stands on one line.
    if (vorschub_ < 0) vorschub_ = fontMetrics().horizontalAdvance(text_);
    return {vorschub_ + 1, text_.isEmpty() ? 0 : fontMetrics().lineSpacing()};
}

QSize Mehrzeiler::minimumSizeHint() const {
    // The zero width lets a layout make the widget as narrow as it likes, while text still keeps
    // the height of one line.
    return {0, text_.isEmpty() ? 0 : fontMetrics().lineSpacing()};
}

void Mehrzeiler::zeileZeichnen(QPainter& maler, const QString& zeile, int y, int hoehe) const {
    // The line in pieces: the text between the occurrences in the text's colour, each occurrence
    // on the accent's tint in the deep accent, as the reading pane marks the search term.
    int x = 0;
    qsizetype von = 0;
    while (von < zeile.size()) {
        const qsizetype fund = marke_.isEmpty() ? -1 : zeile.indexOf(marke_, von, Qt::CaseInsensitive);
        const qsizetype bis = fund < 0 ? zeile.size() : fund;
        const QString davor = zeile.mid(von, bis - von);
        maler.setPen(tinte_);
        maler.drawText(QRect(x, y, width() - x, hoehe), Qt::AlignLeft | Qt::AlignVCenter, davor);
        x += fontMetrics().horizontalAdvance(davor);
        // The rest of the line has just been drawn, so nothing is left to mark.
        if (fund < 0) break;
        const QString treffer = zeile.mid(fund, marke_.size());
        const int b = fontMetrics().horizontalAdvance(treffer);
        maler.fillRect(QRect(x, y, b, hoehe), farbe(palette::Marke::akzent, 0.18));
        maler.setPen(farbe(palette::Marke::akzentTief));
        maler.drawText(QRect(x, y, width() - x, hoehe), Qt::AlignLeft | Qt::AlignVCenter, treffer);
        x += b;
        // The search goes on behind the occurrence, so matches never overlap: "ana" is marked once
        // in "banana". Each line is searched by itself, so a term split by a line break stays
        // unmarked.
        von = fund + marke_.size();
    }
}

void Mehrzeiler::paintEvent(QPaintEvent*) {
    QPainter maler(this);
    maler.setFont(font());
    const int abstand = fontMetrics().lineSpacing();
    int y = 0;
    // Usually finds the breaks already remembered from heightForWidth() at this width.
    for (const QString& zeile : zeilen(width())) {
        zeileZeichnen(maler, zeile, y, abstand);
        y += abstand;
    }
}

}  // namespace browser::fenster
