/*
 * Lists the attachments of a norm and opens one in a dialog. NormAnlagenListe reads them from the
 * store, keeps those that fit the paragraph and hands them to an AnlagenListe, which makes a
 * button for each. A click runs oeffnen(), which reads the bytes through a store of its own, has
 * AnlagenInhalt::laden() check and decode them and shows the result in an AnlagenBlatt. Exceptions
 * from the store or the decoding end as text in a label, readable through fehler().
 */
#include "panel/views/anlagen_liste.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPdfDocument>
#include <QPdfPageNavigator>
#include <QPdfView>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

#include "library/anlagen_speicher.h"
#include "palette/aussehen.h"
#include "palette/symbol_knopf.h"

namespace panel::views {

namespace Marke = palette::Marke;

namespace {

QLabel* sekundaer(QWidget* eltern) {
    auto* l = palette::beschriftung({}, palette::systemSchrift(11), Marke::tinteLeise);
    // Parented before any show(): a later addWidget() into this parent's layout then does not
    // reparent the label, which would hide it again.
    l->setParent(eltern);
    // An explicit hide() keeps the empty line from appearing along with its parent.
    l->hide();
    return l;
}

std::optional<QString> textVon(const QLabel* l) {
    // isHidden() rather than isVisible(): a message that was shown counts even while the
    // surrounding window is not on screen.
    if (!l || l->isHidden()) return std::nullopt;
    return l->text();
}

QFont kopfschrift() {
    return palette::systemSchrift(13, QFont::DemiBold);
}

}  // namespace

AnlagenBlatt::AnlagenBlatt(const library::NormAnlage& anlage, AnlagenInhalt inhalt, QWidget* eltern)
    : QDialog(eltern), inhalt_(std::move(inhalt)) {
    setWindowTitle(QString::fromStdString(anlage.titel));
    QSize mindest(740, 760);
    // A minimum above the free screen area would push the dialog off the screen: with 1366 x 728
    // available, 740 x 760 becomes 740 x 728.
    if (const QScreen* schirm = QGuiApplication::primaryScreen())
        mindest = mindest.boundedTo(schirm->availableGeometry().size());
    setMinimumSize(mindest);
    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(16, 16, 16, 16);
    spalte->setSpacing(10);
    auto* kopf = new QHBoxLayout;
    auto* titel = new QLabel(QString::fromStdString(anlage.titel));
    titel->setFont(kopfschrift());
    kopf->addWidget(titel);
    kopf->addStretch(1);
    auto* schliessen = new QPushButton("Schließen");
    connect(schliessen, &QPushButton::clicked, this, &QDialog::reject);
    kopf->addWidget(schliessen);
    spalte->addLayout(kopf);
    if (inhalt_.pdf) {
        auto* ansicht = new QPdfView;
        // The view only borrows the document; inhalt_ holds the shared pointer for as long as the
        // sheet is in use.
        ansicht->setDocument(inhalt_.pdf.get());
        ansicht->setPageMode(QPdfView::PageMode::MultiPage);
        ansicht->setZoomMode(QPdfView::ZoomMode::FitToWidth);
        if (inhalt_.startSeite < inhalt_.pdf->pageCount())
            ansicht->pageNavigator()->jump(inhalt_.startSeite, {}, ansicht->pageNavigator()->currentZoom());
        original_ = ansicht;
    } else {
        auto* flaeche = new QScrollArea;
        auto* bild = new QLabel;
        bild->setPixmap(QPixmap::fromImage(inhalt_.bild));
        bild->setFixedSize(inhalt_.bild.size());
        flaeche->setWidget(bild);
        original_ = flaeche;
    }
    original_->setAccessibleName(QString::fromStdString(anlage.titel));
    spalte->addWidget(original_, 1);
    auto* url = new QLabel(QString::fromStdString(anlage.quell_url));
    url->setFont(palette::systemSchrift(10));
    url->setTextInteractionFlags(Qt::TextSelectableByMouse);
    spalte->addWidget(url);
}

AnlagenListe::AnlagenListe(std::vector<library::NormAnlage> anlagen, std::string dbPfad, QWidget* eltern)
    : QWidget(eltern), anlagen_(std::move(anlagen)), dbPfad_(std::move(dbPfad)) {
    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(0, 12, 0, 12);
    spalte->setSpacing(8);
    if (anlagen_.empty()) {
        spalte->setContentsMargins(0, 0, 0, 0);
        hide();
        return;
    }
    auto* kopf = new QLabel("Amtliche Anlagen · offline");
    kopf->setObjectName("anlagenkopf");
    kopf->setFont(kopfschrift());
    palette::textfarbeSetzen(kopf, Marke::tinte);
    spalte->addWidget(kopf);
    for (const auto& a : anlagen_) {
        palette::SymbolKnopf::Aussehen aussehen;
        aussehen.schrift = palette::systemSchrift(12);
        aussehen.farbe = Marke::hervorhebung;
        aussehen.farbeDarueber = Marke::akzentTief;
        auto* knopf = new palette::SymbolKnopf(a.mime == "application/pdf" ? "doc.richtext" : "map",
                                      QString::fromStdString(a.titel), aussehen);
        knopf->setAccessibleName(QString::fromStdString(a.titel));
        knopf->setToolTip("Amtliches Original aus der lokalen Datenbank öffnen");
        // Captures a copy of the attachment, so the button does not rely on the loop variable or
        // on anlagen_.
        connect(knopf, &QAbstractButton::clicked, this, [this, a] { oeffnen(a); });
        spalte->addWidget(knopf);
    }
    fehler_ = sekundaer(this);
    spalte->addWidget(fehler_);
}

void AnlagenListe::oeffnen(const library::NormAnlage& anlage) {
    try {
        library::AnlagenSpeicher speicher(dbPfad_, true);
        auto inhalt = AnlagenInhalt::laden(anlage, speicher.daten(anlage));
        // The old sheet goes only after the new content has loaded, so a failure to load leaves it
        // open.
        delete offen_;
        offen_ = new AnlagenBlatt(anlage, std::move(inhalt), this);
        connect(offen_, &QDialog::finished, this, [this, blatt = offen_] {
            // A sheet that has already been replaced must not clear the pointer to its successor.
            if (offen_ == blatt) offen_ = nullptr;
            // Deferred, because the sheet is still emitting finished at this point.
            blatt->deleteLater();
        });
        if (fehler_) fehler_->hide();
        offen_->open();
    } catch (const std::exception& e) {
        if (!fehler_) return;
        fehler_->setText(QStringLiteral("Anlage nicht lesbar: ") + QString::fromUtf8(e.what()));
        fehler_->show();
    }
}

std::optional<QString> AnlagenListe::fehler() const {
    return textVon(fehler_);
}

NormAnlagenListe::NormAnlagenListe(const std::string& gesetz, const std::string& quelle, const std::string& paragraph,
                                   const std::string& dbPfad, QWidget* eltern)
    : QWidget(eltern) {
    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(0, 0, 0, 0);
    std::vector<library::NormAnlage> behalten;
    fehler_ = sekundaer(this);
    try {
        library::AnlagenSpeicher speicher(dbPfad, true);
        // An attachment without a paragraph is tied to no single norm and is kept whichever
        // paragraph is asked for.
        for (auto& a : speicher.anlagen(quelle, gesetz))
            if (a.paragraph.empty() || a.paragraph == paragraph) behalten.push_back(std::move(a));
    } catch (const std::exception& e) {
        // An error is not shown beside a partly filled list.
        behalten.clear();
        fehler_->setText(QStringLiteral("Anlagen nicht lesbar: ") + QString::fromUtf8(e.what()));
        fehler_->show();
    }
    liste_ = new AnlagenListe(std::move(behalten), dbPfad);
    spalte->addWidget(liste_);
    spalte->addWidget(fehler_);
    // Stays visible on an error, which would otherwise be hidden with its parent.
    if (liste_->anlagen().empty() && fehler_->isHidden()) hide();
}

std::optional<QString> NormAnlagenListe::fehler() const {
    return textVon(fehler_);
}

}  // namespace panel::views
