/*
 * Lays a law out as a scrolling column of rows, with widgets only for those near the visible area.
 * Changes in the model rebuild the row list, drop or update widgets, or move the position; a
 * layout pass then builds, measures and places the rows. The position lives in anker_ and
 * versatz_, and prefix sums over the row heights turn it into pixels and back. The layout pass
 * ends by setting the scroll bar and telling the model the place reached, and both would come back
 * as signals if setztLeiste_ and gemeldet_ did not mark them as its own.
 */
#include "browser/fenster/lesebereich.h"

#include <QLabel>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "basis/abgefangen.h"
#include "browser/fenster/aussehen.h"
#include "browser/fenster/normzeile.h"
#include "browser/zeilenkennung.h"
#include "panel/verweisweg.h"
#include "panel/views/anlagen_liste.h"
#include "palette/aussehen.h"
#include "plattform/desktop_oeffner.h"

namespace browser::fenster {

namespace {

// Until a row is built: a heading and a norm of a few lines.
constexpr int gruppeGeschaetzt = 60;
constexpr int normGeschaetzt = 150;

// A widget without a height for the width falls back to its size hint. The result is never
// negative, because the search in zeileBei needs sums that do not decrease.
int messen(QWidget* w, int breite) {
    int h = w->hasHeightForWidth() ? w->heightForWidth(breite) : -1;
    if (h < 0) h = w->sizeHint().height();
    return std::max(h, 0);
}

QWidget* gerahmt(QLabel* label, int oben, int unten) {
    auto* rahmen = new QWidget;
    auto* spalte = new QVBoxLayout(rahmen);
    spalte->setContentsMargins(0, oben, 0, unten);
    spalte->setSpacing(0);
    label->setWordWrap(true);
    spalte->addWidget(label);
    return rahmen;
}

}  // namespace

Lesebereich::Lesebereich(GesetzesModel& model, plattform::DesktopOeffner* oeffner, QWidget* eltern)
    : QAbstractScrollArea(eltern), model_(model), oeffner_(oeffner) {
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    viewport()->setAutoFillBackground(false);
    setAutoFillBackground(false);
    verticalScrollBar()->setSingleStep(40);
    palette::schlankeRollleiste(verticalScrollBar());
    markiert_ = model_.markiert();

    const auto neu = [this] {
        zeilenBilden();
        spaeterAuslegen();
    };
    connect(&model_, &GesetzesModel::eintraegeChanged, this, [this] {
        zeilenBilden();
        // Another law starts at its very top.
        gebracht_.reset();
        aufPosition(0);
        spaeterAuslegen();
    });
    connect(&model_, &GesetzesModel::aufgeklappteNormenChanged, this, neu);
    connect(&model_, &GesetzesModel::bestandFehlerChanged, this, neu);
    connect(&model_, &GesetzesModel::oeffnenHinweisChanged, this, neu);
    connect(&model_, &GesetzesModel::kennzeichnungChanged, this, neu);
    connect(&model_, &GesetzesModel::anlagenChanged, this, neu);
    connect(&model_, &GesetzesModel::anlagenFehlerChanged, this, neu);
    connect(&model_, &GesetzesModel::suchtextChanged, this, &Lesebereich::inhaltNeu);
    connect(&model_, &GesetzesModel::fussnotenChanged, this, &Lesebereich::inhaltNeu);
    connect(&model_, &GesetzesModel::grosseNormenChanged, this, &Lesebereich::inhaltNeu);
    connect(&model_, &GesetzesModel::markiertChanged, this, &Lesebereich::markierungNeu);
    connect(&model_, &GesetzesModel::zielChanged, this, [this] { zumZiel(model_.ziel()); });
    connect(&model_, &GesetzesModel::sichtbarChanged, this, &Lesebereich::sichtbarVonAussen);
    zeilenBilden();
}

Lesebereich::~Lesebereich() = default;

// Rebuilds the row list from the model: header rows first, then the entries in their order.
// Widgets are not carried over, but known heights are, so that the offset into the row at the top
// still fits.
void Lesebereich::zeilenBilden() {
    // The row at the top stays at the top when the rows around it change.
    std::optional<long long> ankerKennung;
    if (anker_ >= 0 && anker_ < static_cast<int>(zeilen_.size()) && zeilen_[anker_].art == Art::eintrag)
        ankerKennung = zeilen_[anker_].kennung;
    std::unordered_map<long long, int> hoehen;
    for (auto& z : zeilen_) {
        if (z.art == Art::eintrag) hoehen[z.kennung] = z.hoehe;
        freigeben(z);
    }
    zeilen_.clear();
    if (model_.bestandFehler()) zeilen_.push_back({.art = Art::fehler});
    if (model_.nichtImBestand()) zeilen_.push_back({.art = Art::nichtImBestand});
    if (model_.kennzeichnung()) zeilen_.push_back({.art = Art::kennzeichnung});
    if (!model_.anlagen().empty()) zeilen_.push_back({.art = Art::anlagen});
    if (model_.anlagenFehler()) zeilen_.push_back({.art = Art::anlagenFehler});
    const auto& eintraege = model_.eintraege();
    for (int i = 0; i < static_cast<int>(eintraege.size()); ++i) {
        const auto& e = eintraege[static_cast<std::size_t>(i)];
        int anzahl = 1;
        // Only an expanded norm takes a row per section, and at least one; a failure while its
        // sections are read leaves it a single row.
        if (!e.istGruppe() && model_.aufgeklappteNormen().contains(e.paragraph))
            anzahl = basis::abgefangen(
                "Leseansicht " + e.paragraph,
                [&] { return std::max<int>(1, static_cast<int>(model_.abschnitte(e.paragraph).size())); },
                [] { return 1; });
        for (int n = 0; n < anzahl; ++n) {
            // A folded norm and its first section share the number 0 and so the same id: expanding
            // the norm keeps the row's height as an estimate and the reader's place.
            Zeile z{.art = Art::eintrag, .kennung = zeilenKennung(e.reihenfolge, n), .eintrag = i, .abschnitt = n};
            const auto alt = hoehen.find(z.kennung);
            z.hoehe = alt != hoehen.end() ? alt->second : e.istGruppe() ? gruppeGeschaetzt : normGeschaetzt;
            zeilen_.push_back(z);
        }
    }
    index_.clear();
    for (int i = 0; i < static_cast<int>(zeilen_.size()); ++i)
        if (zeilen_[i].art == Art::eintrag) index_.emplace(zeilen_[i].kennung, i);
    summenNeu();
    // An entry that is gone leaves the anchor at its old index while that still exists. A header
    // row as anchor has no id to find again, so it sends the column to the top, as does an index
    // past the end.
    if (ankerKennung && index_.contains(*ankerKennung))
        anker_ = index_.at(*ankerKennung);
    else if (anker_ >= static_cast<int>(zeilen_.size()) || (anker_ >= 0 && !ankerKennung))
        aufPosition(0);
}

// Drops the widget but keeps hoehe, which serves as the estimate until the row is built and
// measured again.
void Lesebereich::freigeben(Zeile& z) {
    if (!z.widget) return;
    // The widget may be the one whose click led here.
    z.widget->hide();
    z.widget->deleteLater();
    z.widget = nullptr;
    z.gemessen = false;
}

void Lesebereich::inhaltNeu() {
    for (auto& z : zeilen_)
        if (z.art == Art::eintrag) freigeben(z);
    spaeterAuslegen();
}

// Updates built rows in place. Both the old and the new norm are touched, each with all its
// section rows; rows not built read the mark from the model when they are.
void Lesebereich::markierungNeu() {
    const auto alt = std::exchange(markiert_, model_.markiert());
    for (const auto& z : zeilen_) {
        if (z.art != Art::eintrag || !z.widget) continue;
        const auto& p = model_.eintraege()[static_cast<std::size_t>(z.eintrag)].paragraph;
        if (p == alt || p == markiert_) static_cast<Normzeile*>(z.widget)->block()->setMarkiert(p == markiert_);
    }
}

void Lesebereich::sichtbarVonAussen() {
    // A value equal to gemeldet_ is this pane's own report coming back, and following it would
    // move the reader.
    if (ordnet_ || model_.sichtbar() == gemeldet_) return;
    const int erste = ersteEintragszeile();
    const auto wert = model_.sichtbar();
    if (erste < 0 || !wert) return;
    const auto& ersteZeile = zeilen_[static_cast<std::size_t>(erste)];
    if (*wert == ersteZeile.kennung) {
        // The model puts the first entry on top, with no target, when it opens a law: the reader
        // starts at the law's very top, above its validity label and attachments.
        const int jetzt = zeileBei(rohOben());
        if (jetzt >= 0 && zeilen_[static_cast<std::size_t>(jetzt)].kennung == ersteZeile.kennung) return;
        gebracht_.reset();
        aufPosition(0);
        auslegen(true);
        return;
    }
    // Any other place the model names scrolls there, unless the pane already shows that norm on
    // top (a jump brings a norm in with the heading right above it).
    if (model_.paragraphAnZeile(gemeldet_) == model_.sichtbarerParagraph()) return;
    const auto it = index_.find(*wert);
    if (it == index_.end()) return;
    gebracht_ = *wert;
    anker_ = it->second;
    versatz_ = 0;
    auslegen(true);
}

// summen_ has one more element than there are rows: heights 60, 150 and 150 give 0, 60, 210, 360.
// Row 2 then starts at 28 + 210 = 238, and the column is 56 + 360 = 416 high.
void Lesebereich::summenNeu() {
    summen_.assign(zeilen_.size() + 1, 0);
    for (std::size_t i = 0; i < zeilen_.size(); ++i) summen_[i + 1] = summen_[i] + zeilen_[i].hoehe;
}

long long Lesebereich::rohOben() const {
    return anker_ < 0 ? versatz_ : anfang(anker_) + versatz_;
}

long long Lesebereich::oben() const {
    return rohOben();
}

// Finds the last row starting at or before y, or gives −1 in the top margin or without rows. For
// heights 60, 150, 150 and y = 108, the search for 80 stops at 210, index 2, which gives row 1; a
// y past the end gives the last row.
int Lesebereich::zeileBei(long long y) const {
    if (zeilen_.empty() || y < randOben) return -1;
    const auto it = std::upper_bound(summen_.begin(), summen_.end(), y - randOben);
    return std::min<int>(static_cast<int>(it - summen_.begin()) - 1, static_cast<int>(zeilen_.size()) - 1);
}

// Inverse of rohOben. It needs current sums and cuts off only negative values; the lower end is
// held by auslegen.
void Lesebereich::aufPosition(long long y) {
    y = std::max<long long>(0, y);
    anker_ = zeileBei(y);
    versatz_ = anker_ < 0 ? y : y - anfang(anker_);
}

int Lesebereich::ersteEintragszeile() const {
    for (int i = 0; i < static_cast<int>(zeilen_.size()); ++i)
        if (zeilen_[static_cast<std::size_t>(i)].art == Art::eintrag) return i;
    return -1;
}

QWidget* Lesebereich::bauen(const Zeile& z) {
    switch (z.art) {
        case Art::fehler: {
            auto* l = beschriftung(QString::fromStdString(*model_.bestandFehler()), schrift(15, QFont::DemiBold),
                                   palette::Marke::tinteLeise);
            l->setAlignment(Qt::AlignHCenter);
            l->setObjectName("bestandFehler");
            return gerahmt(l, 40, 20);
        }
        case Art::nichtImBestand: {
            auto* l = beschriftung(QString::fromStdString(model_.nichtImBestand().value_or("")),
                                   schrift(15, QFont::DemiBold), palette::Marke::tinteLeise);
            l->setAlignment(Qt::AlignHCenter);
            l->setWordWrap(true);
            l->setObjectName("nichtImBestand");
            return gerahmt(l, 40, 20);
        }
        case Art::kennzeichnung: {
            auto* l = beschriftung(QString::fromStdString(*model_.kennzeichnung()), schrift(12.5, QFont::DemiBold),
                                   palette::Marke::akzentTief);
            l->setTextInteractionFlags(Qt::TextSelectableByMouse);
            l->setObjectName("kennzeichnung");
            return gerahmt(l, 0, 12);
        }
        case Art::anlagen: return new panel::views::AnlagenListe(model_.anlagen(), model_.dbPfad());
        case Art::anlagenFehler: {
            auto* l = beschriftung(QString::fromStdString(*model_.anlagenFehler()), schrift(12), palette::Marke::tinteLeise);
            l->setObjectName("anlagenFehler");
            return gerahmt(l, 0, 0);
        }
        case Art::eintrag: break;
    }
    const auto& e = model_.eintraege()[static_cast<std::size_t>(z.eintrag)];
    auto* zeile = new Normzeile(model_, e, z.abschnitt);
    // The id is captured rather than the row, because zeilen_ may be rebuilt while the widget
    // still lives; the handler then looks the row up again.
    const long long kennung = z.kennung;
    connect(zeile->block(), &Dokumentblock::linkAngeklickt, this, &Lesebereich::verweisOeffnen);
    connect(zeile->block(), &Dokumentblock::hoeheGeaendert, this, [this, kennung] {
        if (const auto it = index_.find(kennung); it != index_.end()) zeilen_[static_cast<std::size_t>(it->second)].gemessen = false;
        spaeterAuslegen();
    });
    return zeile;
}

// Requests before the next turn of the event loop share one pass. A direct auslegen in between
// clears geplant_, and the timer then finds nothing to do.
void Lesebereich::spaeterAuslegen() {
    if (geplant_) return;
    geplant_ = true;
    QTimer::singleShot(0, this, [this] {
        if (geplant_) auslegen();
    });
}

void Lesebereich::auslegen(bool nurSichtbar) {
    if (ordnet_) return;
    ordnet_ = true;
    geplant_ = false;
    const int breite = std::max(0, viewport()->width() - 2 * randSeitlich);
    if (breite != breite_) {
        breite_ = breite;
        for (auto& z : zeilen_) z.gemessen = false;
    }
    const long long hoehe = viewport()->height();
    // The row brought up stays as high as the column lets it while rows around it grow or shrink.
    if (gebracht_)
        if (const auto it = index_.find(*gebracht_); it != index_.end()) {
            anker_ = it->second;
            versatz_ = 0;
        }
    long long y = 0;
    // Measuring changes heights and with them which rows fall into the range, so rounds repeat
    // until nothing changes, eight at most. Since the position is a row and an offset, a row above
    // growing from 60 to 90 moves y from 108 to 138 and leaves the same text at the top.
    for (int runde = 0; runde < 8; ++runde) {
        y = rohOben();
        // Half a screen above and below is built ahead, so that scrolling finds its rows there.
        const long long von = nurSichtbar ? y : y - hoehe / 2;
        const long long bis = nurSichtbar ? y + hoehe : y + hoehe + hoehe / 2;
        bool geaendert = false;
        for (int i = std::max(0, zeileBei(von)); i < static_cast<int>(zeilen_.size()) && anfang(i) < bis; ++i) {
            auto& z = zeilen_[static_cast<std::size_t>(i)];
            if (!z.widget) {
                z.widget = bauen(z);
                z.widget->setParent(viewport());
                z.gemessen = false;
            }
            if (z.gemessen) continue;
            // Set before measuring, so that a height signal raised meanwhile can clear it again
            // and is not lost.
            z.gemessen = true;
            const int h = messen(z.widget, breite);
            if (h != z.hoehe) {
                z.hoehe = h;
                geaendert = true;
            }
        }
        if (geaendert) {
            summenNeu();
            continue;
        }
        // The end of the column holds the position back only once the rows on screen are measured:
        // against the estimate of a long norm at the end, a jump to it would stop at the norms above.
        const long long hoechstens = std::max<long long>(0, gesamt() - hoehe);
        if (rohOben() <= hoechstens) break;
        aufPosition(hoechstens);
    }
    if (rohOben() > std::max<long long>(0, gesamt() - hoehe)) aufPosition(gesamt() - hoehe);
    y = rohOben();
    // Rows more than a screen away from the visible area go.
    for (int i = 0; i < static_cast<int>(zeilen_.size()); ++i) {
        auto& z = zeilen_[static_cast<std::size_t>(i)];
        if (!z.widget) continue;
        // Rows are built up to half a screen away but dropped only beyond a full one, so small
        // movements do not build and drop the same rows again and again.
        if (anfang(i) + z.hoehe < y - hoehe || anfang(i) > y + 2 * hoehe) {
            freigeben(z);
            continue;
        }
        z.widget->setGeometry(randSeitlich, static_cast<int>(anfang(i) - y), breite, z.hoehe);
        z.widget->show();
    }
    // setRange and setValue can end in scrollContentsBy, which would take them for the reader's
    // scrolling and forget gebracht_.
    setztLeiste_ = true;
    auto* leiste = verticalScrollBar();
    leiste->setRange(0, static_cast<int>(std::max<long long>(0, gesamt() - hoehe)));
    leiste->setPageStep(static_cast<int>(hoehe));
    leiste->setValue(static_cast<int>(y));
    setztLeiste_ = false;
    ordnet_ = false;
    if (nurSichtbar) spaeterAuslegen();
    // Last, because listeners of the model may call back into the pane, which must find the layout
    // finished.
    nachAussenMelden();
}

void Lesebereich::nachAussenMelden() {
    const int erste = ersteEintragszeile();
    if (erste < 0) return;
    const long long y = rohOben();
    // Above the first entry, among the header rows, the place is oberkante. Otherwise y is at or
    // past that entry's start, so zeileBei cannot give −1.
    long long kennung = y < anfang(erste) ? oberkante : zeilen_[static_cast<std::size_t>(zeileBei(y))].kennung;
    // A row brought up that stands lower on screen, because the column ends below it, is still the
    // place the reader was brought to: the footer names it and the history keeps it.
    if (gebracht_) {
        const auto it = index_.find(*gebracht_);
        if (it != index_.end() && anfang(it->second) >= y && anfang(it->second) < y + viewport()->height())
            kennung = *gebracht_;
        else
            gebracht_.reset();
    }
    // Both are compared, since the model's value may have been set from elsewhere after the last
    // report. gemeldet_ is stored first, so that sichtbarVonAussen recognises the signal.
    if (gemeldet_ == kennung && model_.sichtbar() == kennung) return;
    gemeldet_ = kennung;
    model_.setSichtbar(kennung);
}

void Lesebereich::zumZiel(std::optional<long long> ziel) {
    if (!ziel) return;
    // Cleared before the jump: a signal this raises comes back here with no target and ends at the
    // check above.
    model_.setZiel(std::nullopt);
    if (*ziel == oberkante) {
        gebracht_.reset();
        aufPosition(0);
    } else if (const auto it = index_.find(*ziel); it != index_.end()) {
        gebracht_ = *ziel;
        anker_ = it->second;
        versatz_ = 0;
    } else {
        return;
    }
    auslegen(true);
}

void Lesebereich::verweisOeffnen(const QUrl& url) {
    const auto text = url.toString(QUrl::FullyEncoded).toStdString();
    switch (panel::verweisweg(text, true)) {
        case panel::Verweisweg::folgen: model_.oeffneVerweis(text); break;
        case panel::Verweisweg::system:
            if (oeffner_) oeffner_->linkOeffnen(text);
            break;
        case panel::Verweisweg::verwerfen: break;
    }
}

void Lesebereich::resizeEvent(QResizeEvent* e) {
    QAbstractScrollArea::resizeEvent(e);
    auslegen();
}

void Lesebereich::scrollContentsBy(int, int) {
    if (setztLeiste_) return;
    // From here the reader decides the place. The bar's value is taken whole, so the deltas are
    // not needed.
    gebracht_.reset();
    aufPosition(verticalScrollBar()->value());
    auslegen(true);
}

bool Lesebereich::viewportEvent(QEvent* e) {
    // The request does not tell which row changed, so every row is measured again when a pass next
    // reaches it.
    if (e->type() == QEvent::LayoutRequest) {
        for (auto& z : zeilen_) z.gemessen = false;
        spaeterAuslegen();
    }
    return QAbstractScrollArea::viewportEvent(e);
}

std::vector<long long> Lesebereich::kennungen() const {
    std::vector<long long> out;
    for (const auto& z : zeilen_)
        if (z.art == Art::eintrag) out.push_back(z.kennung);
    return out;
}

QWidget* Lesebereich::zeile(long long kennung) const {
    const auto it = index_.find(kennung);
    return it == index_.end() ? nullptr : zeilen_[static_cast<std::size_t>(it->second)].widget;
}

Normzeile* Lesebereich::normzeile(long long kennung) const {
    return static_cast<Normzeile*>(zeile(kennung));
}

QWidget* Lesebereich::kopfzeile(int nummer) const {
    if (nummer < 0 || nummer >= kopfzeilen()) return nullptr;
    return zeilen_[static_cast<std::size_t>(nummer)].widget;
}

int Lesebereich::kopfzeilen() const {
    const int erste = ersteEintragszeile();
    // Header rows come first in zeilen_, so the index of the first entry is also their number;
    // without entries every row is a header row.
    return erste < 0 ? static_cast<int>(zeilen_.size()) : erste;
}

int Lesebereich::gebauteZeilen() const {
    return static_cast<int>(std::count_if(zeilen_.begin(), zeilen_.end(), [](const Zeile& z) { return z.widget; }));
}

std::optional<int> Lesebereich::zeilenOberkante(long long kennung) const {
    const auto it = index_.find(kennung);
    if (it == index_.end() || !zeilen_[static_cast<std::size_t>(it->second)].widget) return std::nullopt;
    return static_cast<int>(anfang(it->second) - rohOben());
}

}  // namespace browser::fenster
