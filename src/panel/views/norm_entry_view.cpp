/*
 * Builds an entry's rows once, in the constructor, from top to bottom. The selected index is first
 * resolved to a version, and that version's title, text, footnotes and source code feed the rows
 * that follow. Afterwards the view does not rebuild itself: tab clicks, opening the law and
 * followed links leave through the callbacks in werte_, and only copying is done here. Showing
 * another version therefore takes a new view.
 */
#include "panel/views/norm_entry_view.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QUrl>
#include <QVBoxLayout>

#include "normtext/views/aenderungsnachweise_ansicht.h"
#include "panel/eintragsfussnoten.h"
#include "panel/gezeigte_fassung.h"
#include "panel/kopiertext.h"
#include "panel/verweisweg.h"
#include "panel/views/absatz_view.h"
#include "panel/views/anlagen_liste.h"
#include "palette/aussehen.h"
#include "panel/views/kopf_knopf.h"
#include "panel/views/ueberschrift.h"

namespace panel::views {

namespace Marke = palette::Marke;

namespace {

palette::SymbolKnopf::Aussehen reiterAussehen(bool gewaehlt) {
    palette::SymbolKnopf::Aussehen a;
    a.schrift = palette::systemSchrift(10, gewaehlt ? QFont::DemiBold : QFont::Normal);
    a.farbe = gewaehlt ? Marke::tinte : Marke::tinteLeise;
    // Hovering changes no colour; the selected tab stands out by weight, ink and a capsule without
    // an edge.
    a.farbeDarueber = a.farbe;
    a.kapsel = gewaehlt;
    a.kapselFuellung = Marke::Farbe::beschriftung(0.06);
    a.kapselRand = false;
    a.polster = QMargins(8, 3, 8, 3);
    return a;
}

}  // namespace

RechtskreisReiter::RechtskreisReiter(const std::vector<NormFassung>& fassungen, std::int64_t gewaehlt,
                                     std::function<void(std::int64_t)> setzeGewaehlt,
                                     std::function<void(const library::Rechtskreis&)> waehle, QWidget* eltern)
    : QWidget(eltern) {
    auto* zeile = new QHBoxLayout(this);
    zeile->setContentsMargins(0, 1, 0, 1);
    zeile->setSpacing(4);
    for (std::size_t i = 0; i < fassungen.size(); ++i) {
        // An index outside the list selects no tab, since none compares equal.
        const bool an = static_cast<std::int64_t>(i) == gewaehlt;
        auto* r = new palette::SymbolKnopf({}, QString::fromStdString(fassungen[i].rechtskreis.kurzname()), reiterAussehen(an));
        const auto rk = fassungen[i].rechtskreis;
        // The callbacks, index and jurisdiction are captured by copy, so a later click does not
        // depend on the vector passed in. The index is reported first, then the jurisdiction;
        // either callback may be empty.
        connect(r, &QAbstractButton::clicked, this, [setzeGewaehlt, waehle, i, rk] {
            if (setzeGewaehlt) setzeGewaehlt(static_cast<std::int64_t>(i));
            if (waehle) waehle(rk);
        });
        zeile->addWidget(r);
        reiter_.push_back(r);
    }
    zeile->addStretch(1);
}

NormEntryView::NormEntryView(Werte werte, QWidget* eltern) : QWidget(eltern), werte_(std::move(werte)) {
    // Read from werte_, because the parameter has been moved from by now.
    const auto& entry = werte_.entry;
    const auto g = gezeigteFassung(entry, werte_.gewaehlt);
    // Kept as a member because the open button and the links need it long after g is gone.
    quelle_ = g.quelle;
    // The footnotes are split three ways: amendment notes go beside the heading, "andere" travels
    // with the text, and "zeilen" form the last row.
    const auto noten = eintragsfussnoten(*g.extraction, *g.fussnoten);
    const Linkhandler links = [this](const QUrl& url) { verweisOeffnen(url); };

    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->setSpacing(8);
    palette::textfarbeSetzen(this, Marke::tinte);

    // The buttons keep their ideal size; the heading wraps into what is left, so that the row
    // never claims more than the panel's width (the texts below are measured at that width).
    titel_ = new Ueberschrift(ueberschriftText(entry.label, *g.titel));
    titel_->setObjectName("ueberschrift");
    titel_->setFont(palette::systemSchrift(13));
    std::vector<QWidget*> nebenTitel;
    std::vector<QWidget*> amRand;
    if (!noten.aenderungsnachweise.empty())
        nebenTitel.push_back(new normtext::views::AenderungsnachweiseAnsicht(noten.aenderungsnachweise));
    // An entry without a paragraph gets neither button, and the open button also needs a callback
    // to run.
    if (!entry.paragraph.empty()) {
        amRand.push_back(new KopfKnopf("Fundstelle\nkopieren", "doc.on.doc",
                                       "Fundstelle und Wortlaut in die Zwischenablage legen", false,
                                       [this] { kopieren(); }));
        if (werte_.oeffne)
            amRand.push_back(new KopfKnopf("Im Gesetz nachschlagen", "book.closed",
                                           "Das Gesetz mit dieser Norm in der App öffnen", true,
                                           [this] { werte_.oeffne(werte_.entry, quelle_); }));
    }
    spalte->addWidget(new Kopfzeile(titel_, nebenTitel, amRand));

    // A single version needs no tabs; reiter_ then stays null, so callers of reiter() must allow
    // for that.
    if (entry.fassungen.size() >= 2) {
        // A tab click does two things: waehleFassung receives the index, and merke receives the
        // jurisdiction together with the law's short code.
        reiter_ = new RechtskreisReiter(entry.fassungen, werte_.gewaehlt, werte_.waehleFassung,
                                        [merke = werte_.merke, kuerzel = entry.kuerzel](const library::Rechtskreis& r) {
                                            if (merke) merke(r, kuerzel);
                                        });
        spalte->addWidget(reiter_);
        if (g.fassung && !g.fassung->gesetzLang.empty()) {
            auto* lang =
                palette::beschriftung(QString::fromStdString(g.fassung->gesetzLang), palette::systemSchrift(10), Marke::tinteLeise);
            lang->setObjectName("gesetzLang");
            spalte->addWidget(lang);
        }
    }

    // Uses the source code of the shown version, not of the entry, so that the attachments match
    // the selected tab.
    spalte->addWidget(new NormAnlagenListe(entry.kuerzel, quelle_, entry.paragraph, werte_.dbPfad));

    const Textumfeld umfeld{entry.kuerzel, quelle_, entry.paragraph, noten.andere};
    // The values are matched by position, so their order must follow that of Unterteile.
    const Unterteile teile{entry.satz,        entry.nummer,    entry.variante,
                           entry.alternative, entry.buchstabe, entry.unterabsatz};
    // Text divided into paragraphs gets the view that can fold them; otherwise the full text is
    // set as one piece, and the folding values go unused.
    if (g.extraction->hasAbsaetze) {
        spalte->addWidget(new AbsatzView(
            {*g.extraction, teile, umfeld, werte_.aufgeklappt, werte_.klappe, werte_.einblenden}, links));
    } else {
        spalte->addWidget(normtextAnsicht(ungegliederterText(g.extraction->fullText, teile, *g.titel, umfeld),
                                          ungegliederterNormtext, links));
    }
    spalte->addWidget(new FussnotenZeilen(noten.zeilen));
}

void NormEntryView::kopieren() const {
    // Passes the same index that chose the shown version, so the copied text follows the selected
    // tab.
    QGuiApplication::clipboard()->setText(QString::fromStdString(kopiertext(werte_.entry, werte_.gewaehlt)));
}

void NormEntryView::verweisOeffnen(const QUrl& url) const {
    // Fully encoded, so an ä in a link's path arrives as %C3%A4, both for the decision below and
    // for the follow action.
    const auto text = url.toString(QUrl::FullyEncoded).toStdString();
    // The second argument says whether a follow action exists. The first case calls it without
    // checking again, so it relies on that answer being respected.
    switch (verweisweg(text, static_cast<bool>(werte_.folgeVerweis))) {
        case Verweisweg::folgen:
            werte_.folgeVerweis(text, werte_.entry, quelle_);
            break;
        case Verweisweg::system:
            // A handler that was passed in takes precedence over the desktop's own.
            if (werte_.systemOeffnen)
                werte_.systemOeffnen(url);
            else
                QDesktopServices::openUrl(url);
            break;
        // Links of this kind are dropped silently: the click has no effect and shows no message.
        case Verweisweg::verwerfen:
            break;
    }
}

}  // namespace panel::views
