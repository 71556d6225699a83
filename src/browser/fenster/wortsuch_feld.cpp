/*
 * Lays out the word search row: a magnifier, the line edit and a clear button. Text passes between
 * field and model through the callbacks handed to GebundeneEingabe, Return goes straight to the
 * model, and the clear button runs a callback supplied by the owner. The button's visibility
 * follows the model's suchtextChanged signal, so text set elsewhere switches it too.
 */
#include "browser/fenster/wortsuch_feld.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <algorithm>

#include "browser/fenster/aussehen.h"
#include "palette/aussehen.h"

namespace browser::fenster {

namespace Marke = palette::Marke;

WortsuchEingabe::WortsuchEingabe(GesetzesModel& model, QWidget* eltern)
    : GebundeneEingabe(model,
                       {.lesen = [&model] { return model.suchtext(); },
                        .setzen = [&model](std::string text) { model.setSuchtext(std::move(text)); },
                        .geaendert = &GesetzesModel::suchtextChanged,
                        .aufloesen = [&model] { model.sucheGeaendert(); }},
                       eltern) {
    schlichteEingabe(this, schrift(11.5), Marke::tinteLeise);
    setPlaceholderText(QStringLiteral("Wortsuche im Text"));
    // 104 points as designed, or what the placeholder needs where the desktop's font sets it wider:
    // cut, it no longer says what the field is for. The field keeps two pixels on either side of
    // its text and one for the caret.
    const int platzhalter = fontMetrics().horizontalAdvance(placeholderText()) + 2 * 2 + 1;
    // A placeholder 90 pixels wide needs 95 and gets 104; one of 110 gets 115.
    setFixedWidth(std::max(104, platzhalter));
}

void WortsuchEingabe::keyPressEvent(QKeyEvent* e) {
    // Qt reports the main Return key and the keypad's Enter as different keys. The event stops
    // here, so QLineEdit does not see it.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        model_.sucheAusfuehren();
        e->accept();
        return;
    }
    QLineEdit::keyPressEvent(e);
}

Wortsuchfeld::Wortsuchfeld(GesetzesModel& model, std::function<void()> sucheAufheben, QWidget* eltern)
    : QWidget(eltern), model_(model), eingabe_(new WortsuchEingabe(model)), aufheben_(new QToolButton) {
    auto* reihe = new QHBoxLayout(this);
    reihe->setContentsMargins(0, 0, 0, 0);
    reihe->setSpacing(6);
    reihe->addWidget(symbolBeschriftung(QStringLiteral("text.magnifyingglass"), Marke::tinteLeise, 11));
    reihe->addWidget(eingabe_);
    aufheben_->setAutoRaise(true);
    aufheben_->setIcon(QIcon(palette::symbol(QStringLiteral("xmark.circle.fill"), farbe(Marke::tinteLeise), 10)));
    aufheben_->setIconSize(QSize(10, 10));
    aufheben_->setToolTip(QStringLiteral("Wortsuche aufheben"));
    aufheben_->setCursor(Qt::ArrowCursor);
    aufheben_->setStyleSheet(QStringLiteral("QToolButton { border: none; padding: 0; background: transparent; }"));
    // Calling an empty std::function throws, so a click without a callback does nothing.
    connect(aufheben_, &QToolButton::clicked, this, [w = std::move(sucheAufheben)] {
        if (w) w();
    });
    reihe->addWidget(aufheben_);
    const auto knopfZeigen = [this] { aufheben_->setVisible(model_.sucheAktiv()); };
    // The signal reports later changes only, so the first state is set by hand. This has to follow
    // addWidget, which gives the button its parent: setVisible(true) on a parentless widget would
    // open it as a window.
    knopfZeigen();
    connect(&model_, &GesetzesModel::suchtextChanged, this, knopfZeigen);
    setFocusProxy(eingabe_);
}

}  // namespace browser::fenster
