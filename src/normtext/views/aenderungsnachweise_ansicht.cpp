/*
 * Draws a button as a small sheet of paper and manages the popup that lists its notes. A click
 * runs umschalten, which closes the open list or has listeOeffnen build a new one from texte_. The
 * popup deletes itself on closing; its Hide event, caught by eventFilter, resets popoverOffen_.
 * That flag and darueber_, kept by the enter and leave events, together decide the highlighted
 * look in paintEvent, so a change of either is followed by update().
 */
#include "normtext/views/aenderungsnachweise_ansicht.h"

#include <cmath>

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include "normtext/aenderungsnachweise.h"
#include "normtext/views/farben.h"
#include "palette/schriftgroesse.h"
#include "palette/erscheinung.h"

namespace normtext::views {

namespace {

constexpr int rand = 3;          // around the symbol; part of the button's hit area
constexpr int listenrand = 12;   // around the list's content
constexpr int listenabstand = 8;
constexpr int listenbreite = 360;

QString q(const std::string& s) {
    return QString::fromStdString(s);
}

QFont schrift(const QFont& basis, double punkte, QFont::Weight gewicht) {
    QFont f = palette::mitGroesse(basis, punkte);
    f.setWeight(gewicht);
    return f;
}

// A sheet of paper with a folded corner and three lines of text, in the given colour.
void dokumentsymbol(QPainter& maler, const QRectF& r, const QColor& farbe) {
    // Used across and down alike, so the folded corner is cut at 45 degrees.
    const double knick = r.width() * 0.35;
    QPainterPath blatt;
    blatt.moveTo(r.left(), r.top());
    blatt.lineTo(r.right() - knick, r.top());
    blatt.lineTo(r.right(), r.top() + knick);
    blatt.lineTo(r.right(), r.bottom());
    blatt.lineTo(r.left(), r.bottom());
    blatt.closeSubpath();
    QPen stift(farbe, std::max(1.0, r.width() / 9));
    stift.setJoinStyle(Qt::RoundJoin);
    maler.setPen(stift);
    maler.setBrush(Qt::NoBrush);
    maler.drawPath(blatt);
    for (int i = 1; i <= 3; ++i) {
        // The step is the height below the fold divided by 4.5, so the last line ends a third
        // above the bottom. For a sheet 10 wide and 14 high the fold is 3.5 and the lines lie at
        // about 5.8, 8.2 and 10.5.
        const double y = r.top() + knick + i * (r.height() - knick) / 4.5;
        maler.drawLine(QPointF(r.left() + r.width() * 0.25, y), QPointF(r.right() - r.width() * 0.25, y));
    }
}

// The symbol's size for a font: as high as a line of it, three quarters as wide.
QSizeF symbolgroesse(const QFont& f) {
    const double hoehe = QFontMetricsF(f).height();
    // Rounded here so that toSize() in the callers changes nothing: a line height of 15 gives 11
    // by 15.
    return {std::round(hoehe * 0.75), std::round(hoehe)};
}

// Shared by sizeHint and paintEvent; with different fonts the drawn symbol would no longer fit the
// hinted size.
QFont symbolschrift(const QFont& basis) {
    return schrift(basis, 11, QFont::Normal);
}

class Symbol : public QWidget {
public:
    Symbol(QColor farbe, const QFont& f, QWidget* eltern) : QWidget(eltern), farbe_(farbe) {
        setFixedSize(symbolgroesse(f).toSize());
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter maler(this);
        maler.setRenderHint(QPainter::Antialiasing);
        // The stroke is centred on the outline, so half of it falls outside; the inset keeps that
        // half from being clipped.
        dokumentsymbol(maler, QRectF(rect()).adjusted(1, 1, -1, -1), farbe_);
    }

private:
    QColor farbe_;
};

}  // namespace

AenderungsnachweiseAnsicht::AenderungsnachweiseAnsicht(std::vector<std::string> texte, QWidget* eltern)
    : QAbstractButton(eltern), texte_(std::move(texte)) {
    setCursor(Qt::PointingHandCursor);
    // The parameter has already been moved from, so the texts are derived from the member.
    setToolTip(q(Aenderungsnachweise::hilfetext(texte_)));
    setAccessibleName(q(Aenderungsnachweise::titel(texte_)));
    setAccessibleDescription(q(Aenderungsnachweise::bedienhilfeWert(texte_)));
    connect(this, &QAbstractButton::clicked, this, &AenderungsnachweiseAnsicht::umschalten);
}

AenderungsnachweiseAnsicht::~AenderungsnachweiseAnsicht() {
    // The QPointer is null once a closed list has been deleted, so this reaches only a list that
    // still exists.
    if (liste_) liste_->deleteLater();
}

QSize AenderungsnachweiseAnsicht::sizeHint() const {
    return symbolgroesse(symbolschrift(font())).toSize() + QSize(2 * rand, 2 * rand);
}

void AenderungsnachweiseAnsicht::paintEvent(QPaintEvent*) {
    QPainter maler(this);
    maler.setRenderHint(QPainter::Antialiasing);
    const auto erscheinung = palette::erscheinungVon(palette());
    // Without a value there is no background. The fill has to come first, or it would cover the
    // symbol.
    if (auto grund = Aenderungsnachweise::hinterlegung(hervorgehoben()))
        maler.fillRect(rect(), farbeAufloesen(*grund, erscheinung));
    const QSizeF symbol = symbolgroesse(symbolschrift(font()));
    // Centred in the actual size, since a layout may make the button larger than its hint.
    const QRectF flaeche(QPointF((width() - symbol.width()) / 2, (height() - symbol.height()) / 2), symbol);
    dokumentsymbol(maler, flaeche.adjusted(1, 1, -1, -1),
                   farbeAufloesen(Aenderungsnachweise::symbolfarbe(hervorgehoben()), erscheinung));
}

void AenderungsnachweiseAnsicht::enterEvent(QEnterEvent* ereignis) {
    darueber_ = true;
    update();
    QAbstractButton::enterEvent(ereignis);
}

void AenderungsnachweiseAnsicht::leaveEvent(QEvent* ereignis) {
    darueber_ = false;
    update();
    QAbstractButton::leaveEvent(ereignis);
}

void AenderungsnachweiseAnsicht::umschalten() {
    // Both are checked because a closed list lives on until its deferred deletion: liste_ may
    // still be set while popoverOffen_ is already false.
    if (popoverOffen_ && liste_) liste_->close();
    else listeOeffnen();
}

// Builds the list anew at each opening, so it takes up the font and appearance of that moment.
void AenderungsnachweiseAnsicht::listeOeffnen() {
    const auto erscheinung = palette::erscheinungVon(palette());
    // Qt::Popup makes the frame a window of its own although the button stays its parent and
    // owner.
    auto* liste = new QFrame(this, Qt::Popup);
    liste->setAttribute(Qt::WA_DeleteOnClose);
    // A click on the button while the list is open only closes it, rather than reopening it.
    liste->setAttribute(Qt::WA_NoMouseReplay);
    liste->setFrameShape(QFrame::StyledPanel);
    liste->setMaximumWidth(listenbreite);
    auto* spalte = new QVBoxLayout(liste);
    spalte->setContentsMargins(listenrand, listenrand, listenrand, listenrand);
    spalte->setSpacing(listenabstand);
    spalte->setSizeConstraint(QLayout::SetMinAndMaxSize);

    const QColor kopffarbe = farbeAufloesen(Aenderungsnachweise::listenkopffarbe(), erscheinung);
    const QFont kopfschrift = schrift(font(), 11, QFont::DemiBold);
    auto* kopf = new QHBoxLayout;
    kopf->setSpacing(4);
    kopf->addWidget(new Symbol(kopffarbe, kopfschrift, liste));
    auto* titel = new QLabel(q(Aenderungsnachweise::titel(texte_)), liste);
    titel->setFont(kopfschrift);
    QPalette kopfpalette = titel->palette();
    // QLabel draws plain text in the WindowText role.
    kopfpalette.setColor(QPalette::WindowText, kopffarbe);
    titel->setPalette(kopfpalette);
    kopf->addWidget(titel);
    kopf->addStretch();
    spalte->addLayout(kopf);

    auto* linie = new QFrame(liste);
    linie->setFrameShape(QFrame::HLine);
    linie->setFrameShadow(QFrame::Plain);
    spalte->addWidget(linie);

    QPalette notizpalette = liste->palette();
    notizpalette.setColor(QPalette::WindowText, farbeAufloesen(Aenderungsnachweise::notizfarbe(), erscheinung));
    for (const auto& text : texte_) {
        // The note as it stands: no markup, its line breaks kept.
        auto* notiz = new QLabel(q(text), liste);
        notiz->setTextFormat(Qt::PlainText);
        notiz->setWordWrap(true);
        notiz->setFont(schrift(font(), 12, QFont::Normal));
        notiz->setPalette(notizpalette);
        notiz->setTextInteractionFlags(Qt::TextSelectableByMouse);
        spalte->addWidget(notiz);
    }

    liste->installEventFilter(this);
    // eventFilter compares against this pointer, so an earlier list still awaiting deletion no
    // longer counts as the current one.
    liste_ = liste;
    popoverOffen_ = true;
    liste->adjustSize();
    // Below the button, starting at its left edge, as long as the screen leaves room.
    liste->move(mapToGlobal(QPoint(0, height())));
    liste->show();
    update();
}

bool AenderungsnachweiseAnsicht::eventFilter(QObject* objekt, QEvent* ereignis) {
    // Hide arrives whether umschalten closed the list or a click outside did. The event is passed
    // on, so the frame still handles it.
    if (objekt == liste_ && ereignis->type() == QEvent::Hide) listeGeschlossen();
    return QAbstractButton::eventFilter(objekt, ereignis);
}

void AenderungsnachweiseAnsicht::listeGeschlossen() {
    popoverOffen_ = false;
    update();
}

}  // namespace normtext::views
