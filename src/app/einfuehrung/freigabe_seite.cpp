/*
 * Builds the permission step and keeps it in line with the model. The free functions derive
 * heading, body and button label from the model's permission and test state, and aktualisieren()
 * applies them together with the visibility of each part. Clicks change no widget here: they go to
 * the model or the frame, and the model's change signals lead back to aktualisieren().
 */
#include <QLabel>
#include <QVBoxLayout>

#include "app/einfuehrung/einfuehrung_knoepfe.h"
#include "app/einfuehrung/einfuehrung_model.h"
#include "app/einfuehrung/einfuehrungsseiten.h"
#include "app/einfuehrung/freigabe_miniatur.h"
#include "app/einfuehrung/phasenlauf.h"

namespace einfuehrung {

namespace {

using Probe = EinfuehrungModel::Probe;

// A missing permission outranks the test's state. After a successful test the result lands in
// titel_, which is hidden then, while erfolg_ shows the same words.
QString freigabeueberschrift(const EinfuehrungModel& m) {
    if (!m.freigegeben()) return QStringLiteral("Tessaluma muss den Bildschirm lesen dürfen");
    switch (m.probe()) {
        case Probe::offen: return QStringLiteral("Freigabe prüfen");
        case Probe::neustartNoetig: return QStringLiteral("Einmal neu starten");
        case Probe::laeuft: return QStringLiteral("Noch eine Rückfrage des Systems");
        case Probe::fehlgeschlagen: return QStringLiteral("Nicht bestätigt");
        case Probe::gelungen: break;
    }
    return QStringLiteral("Die Lupe ist bereit");
}

QString freigabetext(const EinfuehrungModel& m) {
    // A running test decides the text before a missing permission does.
    if (m.probe() == Probe::laeuft)
        return QStringLiteral("Bestätige mit „Erlauben“. Tessaluma liest dafür einen winzigen Ausschnitt und verwirft "
                              "ihn sofort – den Text des Dialogs bestimmt das System.");
    if (!m.freigegeben())
        return QStringLiteral("Die App liest ausschließlich den kleinen Bereich unter der Lupe, sobald du sie aufrufst "
                              "– keinen Ton und nichts im Hintergrund.");
    // Names each state and has no default, so a compiler can warn when one is added. laeuft has
    // already returned above; its case only completes the list.
    switch (m.probe()) {
        case Probe::offen: return QStringLiteral("Tessaluma prüft kurz, ob die Bildschirmaufnahme schon bereit ist.");
        case Probe::neustartNoetig:
            return QStringLiteral("Der Schalter ist eingeschaltet. Das System gibt die Bildschirmaufnahme jedoch erst "
                                  "nach einem Neustart von Tessaluma frei.");
        case Probe::gelungen:
            // An X11 desktop asks nothing before a capture, and never asks again later.
            return QStringLiteral("Unter X11 fragt das System nicht nach: Die Lupe liest den Bildschirm ab jetzt, "
                                  "wann immer du sie aufrufst – und nur dann.");
        case Probe::fehlgeschlagen:
            return QStringLiteral("Die Rückfrage wurde abgebrochen oder abgelehnt. Du kannst sie jederzeit erneut "
                                  "anstoßen.");
        case Probe::laeuft: break;
    }
    return {};
}

// Follows freigabeaktion() rather than the raw state. Only pruefen has two labels: after a failed
// test it offers to check again, otherwise to check.
QString aktionstitel(const EinfuehrungModel& m) {
    using A = EinfuehrungModel::Freigabeaktion;
    switch (m.freigabeaktion()) {
        case A::freigeben: return QStringLiteral("Freigeben");
        case A::neuStarten: return QStringLiteral("Neu starten");
        case A::pruefen:
            return m.probe() == Probe::fehlgeschlagen ? QStringLiteral("Erneut prüfen")
                                                      : QStringLiteral("Freigabe prüfen");
        case A::warten: return QStringLiteral("Wird geprüft …");
        case A::weiter: break;
    }
    return QStringLiteral("Weiter");
}

}  // namespace

FreigabeSeite::FreigabeSeite(const Seitenrahmen& rahmen) : Einfuehrungsseite(rahmen, 18) {
    miniatur_ = new FreigabeMiniatur(model_.freigegeben(), model_.probe() == Probe::gelungen,
                                     bewegungReduziert());
    spalte_->addWidget(miniatur_, 0, Qt::AlignHCenter);

    auto* kopf = new QWidget;
    auto* kopfSpalte = new QVBoxLayout(kopf);
    kopfSpalte->setContentsMargins(0, 0, 0, 0);
    erfolg_ = erfolgsueberschrift(QStringLiteral("Die Lupe ist bereit"));
    // The success heading has to contain a QLabel, since ueberschrift() reads its text through
    // this pointer.
    erfolgstitel_ = erfolg_->findChild<QLabel*>();
    // Qualified because inside this class the plain name finds the member ueberschrift(), which
    // takes no argument.
    titel_ = einfuehrung::ueberschrift({});
    kopfSpalte->addWidget(erfolg_);
    kopfSpalte->addWidget(titel_);
    text_ = fliesstext({});
    spalte_->addWidget(textblock(kopf, text_));

    // Groups both buttons so that one call hides them together, with a tighter spacing than the
    // page's column.
    knoepfe_ = new QWidget;
    auto* knopfSpalte = new QVBoxLayout(knoepfe_);
    knopfSpalte->setContentsMargins(0, 0, 0, 0);
    knopfSpalte->setSpacing(10);
    aktion_ = new Hauptknopf({});
    spaeter_ = new Nebenknopf(QStringLiteral("Später"));
    knopfSpalte->addWidget(aktion_, 0, Qt::AlignHCenter);
    knopfSpalte->addWidget(spaeter_, 0, Qt::AlignHCenter);
    spalte_->addWidget(knoepfe_);
    weiter_ = new Hauptknopf(QStringLiteral("Weiter"));
    spalte_->addWidget(weiter_, 0, Qt::AlignHCenter);

    connect(aktion_, &QAbstractButton::clicked, this, [this] { model_.aktionAusfuehren(); });
    connect(weiter_, &QAbstractButton::clicked, this, [this] { rahmen_.weiter(); });
    // Skips the try-out step. The choice is set before the step, so that whatever reacts to the
    // step change already finds ohneLupe() true.
    connect(spaeter_, &QAbstractButton::clicked, this, [this] {
        model_.setOhneLupe(true);
        model_.setSchritt(EinfuehrungModel::Schritt::recht);
    });
    for (auto signal : {&EinfuehrungModel::freigegebenGeaendert, &EinfuehrungModel::probeGeaendert,
                        &EinfuehrungModel::gehtGleichWeiterGeaendert})
        connect(&model_, signal, this, [this] { aktualisieren(); });
    // The signals report only changes, so the labels created empty above get their first texts
    // here.
    aktualisieren();
}

// Reads everything afresh, so it does not matter which signal came. With a successful test and the
// advance still pending, only the success heading and body accompany the miniature; weiter_
// appears once gehtGleichWeiter() is false.
void FreigabeSeite::aktualisieren() {
    const bool gelungen = model_.probe() == Probe::gelungen;
    miniatur_->setFreigegeben(model_.freigegeben());
    miniatur_->setGelungen(gelungen);
    erfolg_->setVisible(gelungen);
    titel_->setVisible(!gelungen);
    titel_->setText(freigabeueberschrift(model_));
    text_->setText(freigabetext(model_));
    knoepfe_->setVisible(!gelungen);
    weiter_->setVisible(gelungen && !model_.gehtGleichWeiter());
    aktion_->setTitel(aktionstitel(model_));
    aktion_->setBeschaeftigt(model_.freigabeaktion() == EinfuehrungModel::Freigabeaktion::warten);
}

QString FreigabeSeite::ueberschrift() const { return erfolgGezeigt() ? erfolgstitel_->text() : titel_->text(); }
QString FreigabeSeite::text() const { return text_->text(); }
// isHidden() reflects what setVisible() last set on this widget, so the answer holds even while
// the page itself is not on screen; isVisible() would be false then.
bool FreigabeSeite::erfolgGezeigt() const { return !erfolg_->isHidden(); }

}  // namespace einfuehrung
