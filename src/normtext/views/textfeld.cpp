#include "normtext/views/textfeld.h"

#include <algorithm>

#include <QAbstractTextDocumentLayout>
#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTextBlock>
#include <QTextLayout>

#include "normtext/views/stiltext_dokument.h"
#include "panel/palette/erscheinung.h"

namespace normtext::views {

namespace {
constexpr double offen = -1;
}

TextFeld::TextFeld(StilText text, QWidget* eltern, Qt::Alignment ausrichtung)
    : QWidget(eltern), text_(std::move(text)), ausrichtung_(ausrichtung) {
    QSizePolicy politik(QSizePolicy::Preferred, QSizePolicy::Preferred);
    politik.setHeightForWidth(true);
    setSizePolicy(politik);
    setMouseTracking(true);
    dokument_.setDocumentMargin(0);
    QTextOption option = dokument_.defaultTextOption();
    option.setAlignment(ausrichtung_);
    // A word longer than its column breaks rather than running into the next one.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    dokument_.setDefaultTextOption(option);
    fuellen();
}

void TextFeld::fuellen() {
    dokument_.setDefaultFont(font());
    dokumentFuellen(dokument_, text_, panel::erscheinungVon(palette()), palette().color(QPalette::Link));
    messungen_.clear();
}

void TextFeld::breiteSetzen(double breite) const {
    if (dokument_.textWidth() != breite) dokument_.setTextWidth(breite);
}

const TextFeld::Messung& TextFeld::gemessen(std::optional<double> breite) const {
    const double schluessel = breite ? std::max(*breite, 0.0) : offen;
    auto it = messungen_.find(schluessel);
    if (it != messungen_.end()) return it->second;

    breiteSetzen(schluessel);
    Messung m;
    const double hoehe = dokument_.size().height();
    const double ideal = breite ? std::min(dokument_.idealWidth(), schluessel) : dokument_.idealWidth();
    m.groesse = {ideal, hoehe};
    const QTextBlock erster = dokument_.begin();
    if (const QTextLayout* satz = erster.layout(); satz && satz->lineCount() > 0) {
        const QTextLine zeile = satz->lineAt(0);
        m.grundlinie = dokument_.documentLayout()->blockBoundingRect(erster).top() + zeile.y() + zeile.ascent();
    }
    return messungen_.emplace(schluessel, m).first->second;
}

Groesse TextFeld::setzgroesse(std::optional<double> breite) const {
    return gemessen(breite).groesse;
}

double TextFeld::ersteGrundlinie(std::optional<double> breite) const {
    return gemessen(breite).grundlinie;
}

QString TextFeld::reinerText() const {
    return dokument_.toPlainText();
}

int TextFeld::heightForWidth(int breite) const {
    return pixelhoehe(breite);
}

QSize TextFeld::sizeHint() const {
    return pixelgroesse();
}

void TextFeld::paintEvent(QPaintEvent*) {
    breiteSetzen(width());
    QPainter maler(this);
    QAbstractTextDocumentLayout::PaintContext kontext;
    kontext.palette = palette();
    kontext.palette.setColor(QPalette::Text, palette().color(foregroundRole()));
    dokument_.documentLayout()->draw(&maler, kontext);
}

void TextFeld::changeEvent(QEvent* ereignis) {
    if (ereignis->type() == QEvent::PaletteChange || ereignis->type() == QEvent::FontChange) {
        fuellen();
        updateGeometry();
        update();
    }
    QWidget::changeEvent(ereignis);
}

QString TextFeld::linkBei(const QPoint& punkt) const {
    breiteSetzen(width());
    return dokument_.documentLayout()->anchorAt(punkt);
}

void TextFeld::mouseMoveEvent(QMouseEvent* ereignis) {
    if (linkBei(ereignis->position().toPoint()).isEmpty()) unsetCursor();
    else setCursor(Qt::PointingHandCursor);
    QWidget::mouseMoveEvent(ereignis);
}

void TextFeld::mouseReleaseEvent(QMouseEvent* ereignis) {
    const QString link = linkBei(ereignis->position().toPoint());
    if (ereignis->button() == Qt::LeftButton && !link.isEmpty()) emit linkAngeklickt(QUrl(link));
    QWidget::mouseReleaseEvent(ereignis);
}

}  // namespace normtext::views
