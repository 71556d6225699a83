#include "scanner/views/bericht_ansicht.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "normtext/views/schriftgroesse.h"
#include "scanner/bericht_model.h"

namespace scanner {
namespace {

QFont schrift(double punkte, QFont::Weight gewicht = QFont::Normal) {
    QFont f = normtext::views::mitGroesse(QFontDatabase::systemFont(QFontDatabase::GeneralFont), punkte);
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

// A section: caption above its content, 4 points apart.
QVBoxLayout* abschnitt(QVBoxLayout* aussen, QWidget* eltern, const QString& ueberschrift) {
    auto* innen = new QVBoxLayout;
    innen->setSpacing(4);
    innen->addWidget(titel(eltern, ueberschrift));
    aussen->addLayout(innen);
    return innen;
}

// A text field on the faint rounded fill instead of its own frame.
void aufFlaeche(QPlainTextEdit* feld, QWidget* eltern, int innenabstand) {
    feld->setFrameShape(QFrame::NoFrame);
    feld->document()->setDocumentMargin(innenabstand);
    feld->viewport()->setAutoFillBackground(false);
    feld->setStyleSheet(QStringLiteral("QPlainTextEdit { background: %1; border-radius: 8px; }")
                            .arg(textfarbe(eltern, 0.1 * 0.4).name(QColor::HexArgb)));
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

// The report folder's name on one line, shortened in its middle when the row is narrow, so that
// its start and its end (the time of the report, which tells reports apart) stay readable; the
// whole path is in the tool tip.
class Ordnername : public QLabel {
public:
    using QLabel::QLabel;
    void setzen(const QString& name, const QString& pfad) {
        name_ = name;
        setToolTip(pfad);
        kuerzen();
    }
    QSize minimumSizeHint() const override {
        const int lesbar = fontMetrics().horizontalAdvance(QStringLiteral("2026-…-32-18"));
        return {std::min(lesbar, sizeHint().width()), QLabel::minimumSizeHint().height()};
    }
    QSize sizeHint() const override {
        return {fontMetrics().horizontalAdvance(name_) + 2, QLabel::sizeHint().height()};
    }

protected:
    void resizeEvent(QResizeEvent* e) override {
        QLabel::resizeEvent(e);
        kuerzen();
    }

private:
    void kuerzen() { setText(fontMetrics().elidedText(name_, Qt::ElideMiddle, width())); }
    QString name_;
};

BerichtAnsicht::BerichtAnsicht(BerichtModel& model, std::function<void()> schliessen, QWidget* eltern)
    : QWidget(eltern), model_(model), schliessen_(std::move(schliessen)) {
    setMinimumSize(520, 560);
    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(20, 20, 20, 20);
    spalte->setSpacing(14);

    auto* kopf = new QVBoxLayout;
    kopf->setSpacing(4);
    auto* ueberschrift = new QLabel(QStringLiteral("Was ist falsch gelaufen?"), this);
    ueberschrift->setFont(schrift(15, QFont::DemiBold));
    kopf->addWidget(ueberschrift);
    auto* erklaerung = beschriftung(
        this,
        QStringLiteral("Der Bericht enthält den aufgenommenen Ausschnitt, den daraus gelesenen Text und die erkannten "
                       "Zitate. Er wird lokal gespeichert. „Per E-Mail senden …“ legt ihn als neue E-Mail an ") +
            QString::fromStdString(model_.supportAdresse) +
            QStringLiteral(" in dein E-Mail-Programm – abgeschickt wird erst, wenn du selbst sendest."),
        schrift(11), 0.55);
    erklaerung->setWordWrap(true);
    kopf->addWidget(erklaerung);
    spalte->addLayout(kopf);

    abschnitt(spalte, this, QStringLiteral("Aufgenommener Ausschnitt"))
        ->addWidget(new Ausschnittbild(model_.bericht().aufnahme, this));

    beschreibung_ = new QPlainTextEdit(this);
    beschreibung_->setFont(schrift(12));
    beschreibung_->setFixedHeight(80);
    beschreibung_->setTabChangesFocus(true);
    aufFlaeche(beschreibung_, this, 6);
    beschreibung_->setPlainText(QString::fromStdString(model_.beschreibung()));
    connect(beschreibung_, &QPlainTextEdit::textChanged, this,
            [this] { model_.setzeBeschreibung(beschreibung_->toPlainText().toStdString()); });
    abschnitt(spalte, this, QStringLiteral("Beschreibung"))->addWidget(beschreibung_);

    berichtstext_ = new QPlainTextEdit(this);
    berichtstext_->setReadOnly(true);
    berichtstext_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    normtext::views::groesseSetzen(mono, 10);
    berichtstext_->setFont(mono);
    berichtstext_->setFixedHeight(150);
    berichtstext_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    aufFlaeche(berichtstext_, this, 8);
    abschnitt(spalte, this, QStringLiteral("Was die App gelesen hat"))->addWidget(berichtstext_);
    spalte->addStretch(1);

    auto* zeile = new QHBoxLayout;
    fehler_ = new QLabel(this);
    fehler_->setFont(schrift(11));
    fehler_->setWordWrap(true);
    QPalette rot = fehler_->palette();
    rot.setColor(QPalette::WindowText, QColor(0xd7, 0x26, 0x1e));
    fehler_->setPalette(rot);
    zeile->addWidget(fehler_, 1);
    zeigen_ = new QPushButton(QStringLiteral("Im Dateimanager zeigen"), this);
    zeigen_->setAutoDefault(false);
    connect(zeigen_, &QPushButton::clicked, this, [this] { model_.imDateimanagerZeigen(); });
    zeile->addWidget(zeigen_);
    ordnername_ = new Ordnername(this);
    ordnername_->setFont(schrift(10));
    QPalette grau = ordnername_->palette();
    grau.setColor(QPalette::WindowText, textfarbe(this, 0.55));
    ordnername_->setPalette(grau);
    zeile->addWidget(ordnername_, 1);
    zeile->addStretch(0);

    auto* schliessenKnopf = new QPushButton(QStringLiteral("Schließen"), this);
    schliessenKnopf->setAutoDefault(false);
    connect(schliessenKnopf, &QPushButton::clicked, this, [this] {
        if (schliessen_) schliessen_();
    });
    zeile->addWidget(schliessenKnopf);
    speichern_ = new QPushButton(this);
    speichern_->setAutoDefault(false);
    connect(speichern_, &QPushButton::clicked, this, [this] { model_.speichern(); });
    zeile->addWidget(speichern_);
    senden_ = new QPushButton(QStringLiteral("Per E-Mail senden …"), this);
    senden_->setAutoDefault(false);
    senden_->setDefault(true);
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
    ordnername_->setzen(ordner ? QString::fromStdString(ordner->filename().string()) : QString(),
                        ordner ? QString::fromStdString(ordner->string()) : QString());
    speichern_->setText(ordner ? QStringLiteral("Erneut speichern") : QStringLiteral("Bericht speichern"));
}

}  // namespace scanner
