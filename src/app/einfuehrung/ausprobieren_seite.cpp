/*
 * Shows the guide's page for trying the magnifier: a key cap, a button for the practice sheet, a
 * changing headline and the way onward. The constructor creates the widgets once and connects the
 * model's and the key watcher's signals to aktualisieren(). That method reads the whole state
 * again and sets texts and visibility from it, so the signals may come in any order. A successful
 * lookup switches the page from prompt to success.
 */
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "app/einfuehrung/einfuehrung_knoepfe.h"
#include "app/einfuehrung/einfuehrung_model.h"
#include "app/einfuehrung/einfuehrungsseiten.h"
#include "app/einfuehrung/phasenlauf.h"
#include "app/einfuehrung/wahltaste_kappe.h"
#include "app/einfuehrung/wahltastenblick.h"

namespace einfuehrung {

namespace {

namespace Marke = palette::Marke;

// "Übungsblatt öffnen" with a document symbol, on a glass capsule.
class UebungsblattKnopf : public QAbstractButton {
public:
    UebungsblattKnopf() {
        setText(QStringLiteral("Übungsblatt öffnen"));
        setFont(einfuehrungsschrift(13, QFont::Medium));
        setCursor(Qt::PointingHandCursor);
    }
    QSize sizeHint() const override {
        const QFontMetrics m(font());
        // Left margin 14, symbol 15, gap 6, the text, right margin 14: a text 120 wide gives 169.
        // A font height of 16 gives 30. paintEvent() uses the same numbers, so change them
        // together.
        return {14 + 15 + 6 + m.horizontalAdvance(text()) + 14, m.height() + 2 * 7};
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter maler(this);
        maler.setRenderHint(QPainter::Antialiasing);
        // Applies to all that follows, so a pressed button fades as a whole, fill, outline, symbol
        // and text.
        maler.setOpacity(isDown() ? 0.8 : 1.0);
        // Moved in by half a pixel, so that the outline of width 1 lies on whole pixels and is not
        // cut off at the edge.
        const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        maler.setBrush(einfuehrungsfarbe(Marke::karte, 0.72));
        maler.setPen(QPen(einfuehrungsfarbe(Marke::kontur), 1));
        // A radius of half the height turns the short sides into half circles.
        maler.drawRoundedRect(r, r.height() / 2, r.height() / 2);
        const QColor tinte = einfuehrungsfarbe(Marke::tinte);
        // Centred vertically: at a height of 30 the symbol starts at 7.5.
        zeichenMalen(maler, Zeichen::dokument, QRectF(14, (height() - 15) / 2.0, 15, 15), tinte);
        maler.setPen(tinte);
        maler.setFont(font());
        // The text starts at 35, after margin, symbol and gap. The rectangle reaches past the
        // right edge, which has no effect on left-aligned text.
        maler.drawText(QRectF(14 + 15 + 6, 0, width(), height()), Qt::AlignVCenter | Qt::AlignLeft, text());
    }
};

}  // namespace

AusprobierenSeite::AusprobierenSeite(const Seitenrahmen& rahmen) : Einfuehrungsseite(rahmen, 18) {
    auto* oben = new QWidget;
    auto* obenSpalte = new QVBoxLayout(oben);
    obenSpalte->setContentsMargins(0, 0, 0, 0);
    obenSpalte->setSpacing(14);
    kappe_ = new WahltasteKappe(rahmen_.wahltaste.gehalten(), model_.hatNachgeschlagen(), bewegungReduziert());
    blatt_ = new UebungsblattKnopf;
    obenSpalte->addWidget(kappe_, 0, Qt::AlignHCenter);
    obenSpalte->addWidget(blatt_, 0, Qt::AlignHCenter);
    // Right below the button, when the desktop could not open the sheet.
    blattHinweis_ = fussnote({});
    blattHinweis_->setObjectName(QStringLiteral("uebungsblattHinweis"));
    QPalette warnung = blattHinweis_->palette();
    // WindowText is the colour a QLabel draws its text in. The palette is copied, changed and set
    // back, since palette() gives only a constant reference.
    warnung.setColor(QPalette::WindowText, einfuehrungsfarbe(Marke::akzent));
    blattHinweis_->setPalette(warnung);
    // Lets the user mark and copy the message.
    blattHinweis_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    obenSpalte->addWidget(blattHinweis_);
    spalte_->addWidget(oben);

    auto* kopf = new QWidget;
    auto* kopfSpalte = new QVBoxLayout(kopf);
    kopfSpalte->setContentsMargins(0, 0, 0, 0);
    erfolg_ = erfolgsueberschrift(QStringLiteral("Geschafft"));
    // The namespace is spelled out because the page's own ueberschrift() would otherwise hide the
    // free function. The text stays empty until aktualisieren() sets it.
    titel_ = einfuehrung::ueberschrift({});
    // Both headlines share one column; as only one is visible at a time, they take the same place.
    kopfSpalte->addWidget(erfolg_);
    kopfSpalte->addWidget(titel_);
    spalte_->addWidget(textblock(
        kopf, fliesstext(QStringLiteral(
                  "Öffne das Übungsblatt mit § 823 Abs. 1 BGB – oder teste die Lupe an einem eigenen Text."))));

    // Both buttons call `rahmen_.weiter()`. They differ in look and label, and aktualisieren()
    // shows one or the other depending on whether a lookup has worked.
    weiter_ = new Hauptknopf(QStringLiteral("Weiter"));
    ueberspringen_ = new Nebenknopf(QStringLiteral("Überspringen"));
    spalte_->addWidget(weiter_, 0, Qt::AlignHCenter);
    spalte_->addWidget(ueberspringen_, 0, Qt::AlignHCenter);
    spalte_->addWidget(fussnote(QStringLiteral("Mausrad passt die Breite der Lupe an, Umschalttaste + Mausrad die "
                                               "Höhe. Dieses Fenster selbst wird nicht ausgelesen.")));

    connect(blatt_, &QAbstractButton::clicked, this, [this] {
        // The model's function may be unset; the click then does nothing.
        if (model_.uebungsblattOeffnen) model_.uebungsblattOeffnen();
    });
    connect(weiter_, &QAbstractButton::clicked, this, [this] { rahmen_.weiter(); });
    connect(ueberspringen_, &QAbstractButton::clicked, this, [this] { rahmen_.weiter(); });
    connect(&model_, &EinfuehrungModel::hatNachgeschlagenGeaendert, this, [this] { aktualisieren(); });
    connect(&model_, &EinfuehrungModel::uebungsblattHinweisGeaendert, this, [this] { aktualisieren(); });
    connect(&rahmen_.wahltaste, &Wahltastenblick::gehaltenGeaendert, this, [this] { aktualisieren(); });
    // Gives the page its first state, as no signal has come yet. It stands last because it touches
    // nearly all the widgets, and showing one that has no parent yet would open it as a window of
    // its own.
    aktualisieren();
}

// Safe to repeat, since each value is set from the current state and not toggled.
void AusprobierenSeite::aktualisieren() {
    const bool geschafft = model_.hatNachgeschlagen();
    kappe_->setGedrueckt(rahmen_.wahltaste.gehalten());
    kappe_->setGeschafft(geschafft);
    erfolg_->setVisible(geschafft);
    titel_->setVisible(!geschafft);
    // Follows the key: while Alt is held the headline asks for the click, otherwise for the key
    // first. It is set even when hidden behind the success headline.
    titel_->setText(rahmen_.wahltaste.gehalten() ? QStringLiteral("Jetzt aufs Zitat klicken")
                                              : QStringLiteral("Alt-Taste halten, auf ein Zitat klicken"));
    weiter_->setVisible(geschafft);
    ueberspringen_->setVisible(!geschafft);
    blattHinweis_->setText(model_.uebungsblattHinweis());
    // The sheet was only the way to a lookup: once one worked, its failure is no longer news.
    blattHinweis_->setVisible(!geschafft && !model_.uebungsblattHinweis().isEmpty());
}

// The headline the user gets to see, chosen by the same state that aktualisieren() last set.
QString AusprobierenSeite::ueberschrift() const {
    return erfolgGezeigt() ? QStringLiteral("Geschafft") : titel_->text();
}
// isHidden() tells whether the label itself was hidden. isVisible() would also be false while the
// page or its window is not shown, and so would deny a success already set.
bool AusprobierenSeite::erfolgGezeigt() const { return !erfolg_->isHidden(); }

}  // namespace einfuehrung
