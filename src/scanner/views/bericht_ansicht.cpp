#include "scanner/views/bericht_ansicht.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "palette/schriftgroesse.h"
#include "palette/aussehen.h"
#include "scanner/bericht_model.h"
#include "scanner/views/ordnername.h"

namespace scanner {
namespace {

QFont schrift(double punkte, QFont::Weight gewicht = QFont::Normal) {
    QFont f = palette::mitGroesse(QFontDatabase::systemFont(QFontDatabase::GeneralFont), punkte);
    f.setWeight(gewicht);
    return f;
}

// The secondary text colour and the faint fills are the text colour made transparent, so they
// follow a light or a dark palette alike.
QColor textfarbe(const QWidget* w, double deckkraft) {
    QColor c = w->palette().color(QPalette::WindowText);
    c.setAlphaF(static_cast<float>(deckkraft));
    return c;
}

QLabel* beschriftung(QWidget* eltern, const QString& text, const QFont& f, double deckkraft) {
    auto* label = new QLabel(text, eltern);
    label->setFont(f);
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, textfarbe(eltern, deckkraft));
    label->setPalette(p);
    return label;
}

QLabel* titel(QWidget* eltern, const QString& text) {
    return beschriftung(eltern, text, schrift(11, QFont::Medium), 0.55);
}

// A section: caption above its content, 4 points apart; one with a stretch takes the room the
// window has beyond what the sections need.
QVBoxLayout* abschnitt(QVBoxLayout* aussen, QWidget* eltern, const QString& ueberschrift, int dehnung = 0) {
    auto* innen = new QVBoxLayout;
    innen->setSpacing(4);
    innen->addWidget(titel(eltern, ueberschrift));
    aussen->addLayout(innen, dehnung);
    return innen;
}

// A text field on the faint rounded fill instead of its own frame; one the user writes in is edged
// as well, so that it reads as a place to write.
void aufFlaeche(QPlainTextEdit* feld, QWidget* eltern, int innenabstand, bool umrandet = false) {
    feld->setFrameShape(QFrame::NoFrame);
    feld->document()->setDocumentMargin(innenabstand);
    feld->viewport()->setAutoFillBackground(false);
    feld->setStyleSheet(QStringLiteral("QPlainTextEdit { background: %1; border-radius: 8px; border: %2; }")
                            .arg(textfarbe(eltern, 0.1 * 0.4).name(QColor::HexArgb),
                                 umrandet ? QStringLiteral("1px solid ") + textfarbe(eltern, 0.25).name(QColor::HexArgb)
                                          : QStringLiteral("none")));
    // The text wraps at the field's width, so only the vertical bar can show.
    feld->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    palette::schlankeRollleiste(feld->verticalScrollBar());
}

// The captured image, scaled to fit the width and at most 120 points high, on a faint rounded fill.
class Ausschnittbild : public QWidget {
public:
    Ausschnittbild(QImage bild, QWidget* eltern) : QWidget(eltern), bild_(std::move(bild)) {
        QSizePolicy politik(QSizePolicy::Expanding, QSizePolicy::Preferred);
        politik.setHeightForWidth(true);
        setSizePolicy(politik);
    }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int breite) const override {
        if (bild_.isNull() || bild_.width() == 0) return 0;
        return std::min(120, breite * bild_.height() / bild_.width());
    }
    QSize sizeHint() const override { return {520, heightForWidth(520)}; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter maler(this);
        maler.setRenderHint(QPainter::Antialiasing);
        maler.setRenderHint(QPainter::SmoothPixmapTransform);
        QPainterPath rund;
        rund.addRoundedRect(QRectF(rect()), 8, 8);
        maler.fillPath(rund, textfarbe(this, 0.1));
        if (bild_.isNull()) return;
        // The whole capture, scaled to fit, drawn from a copy made at the screen's pixel density:
        // the capture's own density does not decide which part of it is shown.
        const QSize passend = QSize(bild_.width(), bild_.height()).scaled(size(), Qt::KeepAspectRatio);
        if (passend.isEmpty()) return;
        QRect ziel(QPoint(0, 0), passend);
        ziel.moveCenter(rect().center());
        const qreal dichte = devicePixelRatioF();
        QImage klein = bild_.scaled(passend * dichte, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        klein.setDevicePixelRatio(dichte);
        maler.setClipPath(rund);
        maler.drawImage(ziel.topLeft(), klein);
    }

private:
    QImage bild_;
};

}  // namespace

BerichtAnsicht::BerichtAnsicht(BerichtModel& model, std::function<void()> schliessen, QWidget* eltern)
    : QWidget(eltern), model_(model), schliessen_(std::move(schliessen)) {
    // As narrow as the button row allows, never cutting a button's title.
    setMinimumHeight(560);
    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(20, 20, 20, 20);
    spalte->setSpacing(14);

    auto* kopf = new QVBoxLayout;
    kopf->setSpacing(4);
    auto* ueberschrift = new QLabel(QStringLiteral("Was ist falsch gelaufen?"), this);
    ueberschrift->setFont(schrift(15, QFont::DemiBold));
    kopf->addWidget(ueberschrift);
    const bool mitAusschnitt = model_.bericht().mitAusschnitt();
    auto* erklaerung = beschriftung(
        this,
        (mitAusschnitt ? QStringLiteral("Der Bericht enthält den aufgenommenen Ausschnitt, den daraus gelesenen Text "
                                        "und die erkannten Zitate.")
                       : QStringLiteral("Der Bericht enthält den Text aus der Zwischenablage und die darin erkannten "
                                        "Zitate.")) +
            QStringLiteral(" Er wird lokal gespeichert. „Per E-Mail senden …“ legt ihn als neue E-Mail an ") +
            QString::fromStdString(model_.supportAdresse) +
            QStringLiteral(" in dein E-Mail-Programm – abgeschickt wird erst, wenn du selbst sendest."),
        schrift(11), 0.55);
    erklaerung->setWordWrap(true);
    kopf->addWidget(erklaerung);
    spalte->addLayout(kopf);

    if (mitAusschnitt)
        abschnitt(spalte, this, QStringLiteral("Aufgenommener Ausschnitt"))
            ->addWidget(new Ausschnittbild(model_.bericht().aufnahme, this));

    beschreibung_ = new QPlainTextEdit(this);
    beschreibung_->setFont(schrift(12));
    beschreibung_->setFixedHeight(80);
    beschreibung_->setTabChangesFocus(true);
    aufFlaeche(beschreibung_, this, 6, true);
    beschreibung_->setPlaceholderText(
        QStringLiteral("Was hättest du erwartet? Zum Beispiel: gemeint war § 823 BGB, gezeigt wurde § 828 BGB."));
    // The desktop's own placeholder colour may be meant for another field's ground: on this one it
    // fell to a contrast of 2.3 in dark. The text colour made transparent reads at 4.5 and more
    // on the faint fill, light and dark.
    QPalette platzhalter = beschreibung_->palette();
    platzhalter.setColor(QPalette::PlaceholderText, textfarbe(this, 0.6));
    beschreibung_->setPalette(platzhalter);
    beschreibung_->setPlainText(QString::fromStdString(model_.beschreibung()));
    connect(beschreibung_, &QPlainTextEdit::textChanged, this,
            [this] { model_.setzeBeschreibung(beschreibung_->toPlainText().toStdString()); });
    abschnitt(spalte, this, QStringLiteral("Beschreibung"))->addWidget(beschreibung_);

    berichtstext_ = new QPlainTextEdit(this);
    berichtstext_->setReadOnly(true);
    berichtstext_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    palette::groesseSetzen(mono, 10);
    berichtstext_->setFont(mono);
    // At least its 150 points; the room a taller window has goes here rather than into a gap.
    berichtstext_->setMinimumHeight(150);
    berichtstext_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    berichtstext_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    aufFlaeche(berichtstext_, this, 8);
    abschnitt(spalte, this, QStringLiteral("Was die App gelesen hat"), 1)->addWidget(berichtstext_, 1);

    fehler_ = new QLabel(this);
    fehler_->setFont(schrift(11));
    fehler_->setWordWrap(true);
    QPalette rot = fehler_->palette();
    rot.setColor(QPalette::WindowText, QColor(0xd7, 0x26, 0x1e));
    fehler_->setPalette(rot);
    spalte->addWidget(fehler_);
    ordnername_ = new Ordnername(this);
    ordnername_->setFont(schrift(10));
    ordnername_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QPalette grau = ordnername_->palette();
    grau.setColor(QPalette::WindowText, textfarbe(this, 0.55));
    ordnername_->setPalette(grau);
    spalte->addWidget(ordnername_);

    auto* zeile = new QHBoxLayout;
    zeigen_ = new QPushButton(QStringLiteral("Im Dateimanager zeigen"), this);
    zeigen_->setAutoDefault(false);
    palette::kapselKnopf(zeigen_);
    connect(zeigen_, &QPushButton::clicked, this, [this] { model_.imDateimanagerZeigen(); });
    zeile->addWidget(zeigen_);
    zeile->addStretch(1);

    auto* schliessenKnopf = new QPushButton(QStringLiteral("Schließen"), this);
    schliessenKnopf->setAutoDefault(false);
    palette::kapselKnopf(schliessenKnopf);
    connect(schliessenKnopf, &QPushButton::clicked, this, [this] {
        if (schliessen_) schliessen_();
    });
    zeile->addWidget(schliessenKnopf);
    speichern_ = new QPushButton(this);
    speichern_->setAutoDefault(false);
    palette::kapselKnopf(speichern_);
    connect(speichern_, &QPushButton::clicked, this, [this] { model_.speichern(); });
    zeile->addWidget(speichern_);
    senden_ = new QPushButton(QStringLiteral("Per E-Mail senden …"), this);
    senden_->setAutoDefault(false);
    senden_->setDefault(true);
    palette::kapselKnopf(senden_, true);
    connect(senden_, &QPushButton::clicked, this, [this] { model_.senden(); });
    zeile->addWidget(senden_);
    spalte->addLayout(zeile);

    connect(&model_, &BerichtModel::beschreibungGeaendert, this, &BerichtAnsicht::textAktualisieren);
    connect(&model_, &BerichtModel::fehlerGeaendert, this, &BerichtAnsicht::zeileAktualisieren);
    connect(&model_, &BerichtModel::gespeichertInGeaendert, this, &BerichtAnsicht::zeileAktualisieren);
    textAktualisieren();
    zeileAktualisieren();
}

void BerichtAnsicht::textAktualisieren() {
    berichtstext_->setPlainText(QString::fromStdString(model_.berichtstext()));
}

void BerichtAnsicht::zeileAktualisieren() {
    const auto& fehler = model_.fehler();
    const auto& ordner = model_.gespeichertIn();
    fehler_->setVisible(fehler.has_value());
    fehler_->setText(fehler ? QString::fromStdString(*fehler) : QString());
    const bool zeigen = !fehler && ordner;
    zeigen_->setVisible(zeigen);
    ordnername_->setVisible(zeigen);
    const QString pfad = ordner ? QString::fromStdString(ordner->string()) : QString();
    ordnername_->setzen(ordner ? QStringLiteral("Gespeichert in ") + pfad : QString(), pfad);
    speichern_->setText(ordner ? QStringLiteral("Erneut speichern") : QStringLiteral("Bericht speichern"));
}

}  // namespace scanner
