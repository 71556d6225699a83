#include "normtext/views/normsatz_ansicht.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPaintEvent>
#include <QPointer>
#include <QScreen>
#include <algorithm>

#include "normtext/views/feldkette.h"
#include "normtext/views/textfeld.h"

namespace normtext::views {

namespace {

template <class... F>
struct Besucher : F... {
    using F::operator()...;
};
// clang 14 does not deduce aggregate template arguments by itself.
template <class... F>
Besucher(F...) -> Besucher<F...>;

// What a unit not yet set stands in for, before anything is set to tell the density.
constexpr double hoeheJeByteGeschaetzt = 0.25;
// How long the idle setting of the rest may hold the program at a time.
constexpr int zeitscheibeMs = 8;

template <typename T>
std::vector<T> teil(const std::vector<T>& alle, const Satzeinheit& e) {
    const auto bis = std::min(e.bis, alle.size());
    return {alle.begin() + static_cast<std::ptrdiff_t>(std::min(e.von, bis)), alle.begin() + static_cast<std::ptrdiff_t>(bis)};
}

bool hat(const StilText& t, const std::function<bool(const Stil&)>& passt) {
    return std::any_of(t.laeufe().begin(), t.laeufe().end(),
                       [&](const Lauf& l) { return !l.text.empty() && passt(l.stil); });
}

bool einheitHat(const Normsatz::Stueck& stueck, const Satzeinheit& e, const std::function<bool(const Stil&)>& passt) {
    return std::visit(Besucher{
                          [&](const Normsatz::Fliesstext& f) {
                              return hat(e.geschnitten ? zeilen(f.text, e.von, e.bis) : f.text, passt);
                          },
                          [&](const Normsatz::Gegliedert& g) {
                              const auto zeilen = teil(g.zeilen, e);
                              return std::any_of(zeilen.begin(), zeilen.end(), [&](const auto& z) {
                                  return hat(z.marke, passt) || hat(z.rumpf, passt);
                              });
                          },
                          [&](const Normsatz::Tabelle& t) {
                              const auto zeilen = teil(t.zeilen, e);
                              return std::any_of(zeilen.begin(), zeilen.end(), [&](const auto& z) {
                                  return std::any_of(z.begin(), z.end(), [&](const auto& zelle) { return hat(zelle, passt); });
                              });
                          },
                          [&](const Normsatz::Schlusszeichnung& s) {
                              return std::any_of(s.zeilen.begin(), s.zeilen.end(), [&](const auto& z) { return hat(z, passt); });
                          },
                      },
                      stueck);
}

std::size_t spaltenanzahl(const Normsatz::Tabelle& t) {
    std::size_t c = 1;
    for (const auto& z : t.zeilen) c = std::max(c, z.size());
    return c;
}


}  // namespace

NormsatzAnsicht::NormsatzAnsicht(QWidget* eltern) : Stapel(Stapellayout{.abstand = 8}, eltern) {
    weiter_.setSingleShot(true);
    weiter_.setInterval(0);
    connect(&weiter_, &QTimer::timeout, this, &NormsatzAnsicht::weiterSetzen);
}

NormsatzAnsicht::NormsatzAnsicht(const StilText& satz, QWidget* eltern) : NormsatzAnsicht(eltern) {
    setSatz(satz);
}

NormsatzAnsicht::NormsatzAnsicht(const StilText& satz, std::vector<Normsatz::Stueck> stuecke, QWidget* eltern)
    : NormsatzAnsicht(eltern) {
    setSatz(satz, std::move(stuecke));
}

double NormsatzAnsicht::vorlaufhoehe() {
    int hoehe = 0;
    for (const QScreen* schirm : QGuiApplication::screens()) hoehe = std::max(hoehe, schirm->geometry().height());
    return hoehe > 0 ? hoehe : 1080;
}

void NormsatzAnsicht::setSatz(const StilText& satz) {
    setSatz(satz, Normsatz::stuecke(satz));
}

void NormsatzAnsicht::setSatz(const StilText& satz, std::vector<Normsatz::Stueck> stuecke) {
    satz_ = satz;
    leeren();
    layout_.abstaende.clear();
    erstesTeil_.clear();
    ketten_.clear();
    gesetzteHoehen_.clear();
    gezeichnetBis_ = 0;
    gesetzt_ = 0;
    gesetzteBytes_ = 0;
    stuecke_ = std::move(stuecke);
    const Einheitenschnitt schnitt;
    einheiten_ = satzeinheiten(stuecke_, schnitt);
    alleBytes_ = 0;
    for (const auto& e : einheiten_) alleBytes_ += e.bytes;
    // Wording of ordinary length is set whole, as it comes; a long one from its first unit on.
    const bool inTeilen = alleBytes_ > schnitt.schwelle;
    if (!inTeilen)
        while (!ganzGesetzt()) naechsteSetzen();
    else if (!einheiten_.empty())
        naechsteSetzen();
    // The height of a wording set in parts changes as they are set, before the layouts around it
    // learn of it: the room they then have too much or too little is taken at its own bottom,
    // so that nothing above it moves.
    QSizePolicy politik = sizePolicy();
    politik.setVerticalPolicy(inTeilen ? QSizePolicy::Expanding : QSizePolicy::Preferred);
    setSizePolicy(politik);
    felderEinstellen();
}

QWidget* NormsatzAnsicht::einheitBauen(const Satzeinheit& e) {
    const auto& stueck = stuecke_[e.stueck];
    QPointer<QWidget> erstes = e.von > 0 ? erstesTeil_[e.stueck] : nullptr;
    QWidget* gebaut = std::visit(
        Besucher{
            [&](const Normsatz::Fliesstext& f) -> QWidget* {
                if (!e.geschnitten) return new TextFeld(f.text);
                // The parts of cut prose select and copy as the one text they are.
                auto* feld = new TextFeld(zeilen(f.text, e.von, e.bis));
                auto& kette = ketten_[e.stueck];
                if (!kette) kette = std::make_shared<Feldkette>();
                feld->verketten(kette);
                return feld;
            },
            [&](const Normsatz::Gegliedert& g) -> QWidget* {
                Gliederungslayout vorgabe;
                if (erstes)
                    vorgabe.mindestSpalten = [erstes] {
                        return erstes ? static_cast<Gliederungssatz*>(erstes.data())->markenbreiten()
                                      : Gliederungslayout::Spalten{};
                    };
                return e.geschnitten ? new Gliederungssatz(teil(g.zeilen, e), std::move(vorgabe))
                                     : new Gliederungssatz(g.zeilen);
            },
            [&](const Normsatz::Tabelle& t) -> QWidget* {
                Tabellenlayout vorgabe;
                vorgabe.mindestSpalten = spaltenanzahl(t);
                if (erstes)
                    vorgabe.fruehereZeilen = [erstes] {
                        return erstes ? static_cast<Tabellenraster*>(erstes.data())->spaltenmasse()
                                      : Tabellenlayout::Spaltenmasse{};
                    };
                auto* raster = e.geschnitten ? new Tabellenraster(teil(t.zeilen, e), std::move(vorgabe))
                                             : new Tabellenraster(t.zeilen);
                if (!e.trennerDavor) return raster;
                // The divider between this part and the rows above, with the table's space below it.
                auto* mitTrenner = new Stapel(Stapellayout{.abstand = Tabellenlayout{}.zeilenabstand});
                mitTrenner->hinzufuegen(new Trennlinie);
                mitTrenner->hinzufuegen(raster);
                return mitTrenner;
            },
            [&](const Normsatz::Schlusszeichnung& s) -> QWidget* { return schlusszeichnungssatz(s.zeilen); },
        },
        stueck);
    if (e.von == 0) erstesTeil_[e.stueck] = gebaut;
    return gebaut;
}

void NormsatzAnsicht::naechsteSetzen() {
    const Satzeinheit& e = einheiten_[gesetzt_];
    QWidget* einheit = einheitBauen(e);
    layout_.abstaende.push_back(abstandVor(e));
    const Setzbar* neu = nullptr;
    if (auto* feld = qobject_cast<TextFeld*>(einheit))
        neu = aufnehmen(feld);
    else
        neu = aufnehmen(static_cast<Setzflaeche*>(einheit));
    felderEinstellen(einheit);
    ++gesetzt_;
    gesetzteBytes_ += e.bytes;
    // What is set only grows at its end: the heights measured so far grow by the new unit's.
    for (auto& [breite, hoehe] : gesetzteHoehen_) hoehe += layout_.abstaende.back() + neu->setzgroesse(breite).hoehe;
}

double NormsatzAnsicht::abstandVor(const Satzeinheit& e) const {
    return e.abstandDavor + (e.zeilenfortsetzung ? zeilenabstand_ : 0);
}

bool NormsatzAnsicht::setzenBis(const std::function<bool(const Stil&)>& passt) {
    for (std::size_t i = 0; i < einheiten_.size(); ++i) {
        if (!einheitHat(stuecke_[einheiten_[i].stueck], einheiten_[i], passt)) continue;
        if (i >= gesetzt_) {
            while (gesetzt_ <= i) naechsteSetzen();
            neuAnordnen();
            updateGeometry();
        }
        return true;
    }
    return false;
}

void NormsatzAnsicht::ganzSetzen() {
    if (ganzGesetzt()) return;
    while (!ganzGesetzt()) naechsteSetzen();
    neuAnordnen();
    updateGeometry();
}

double NormsatzAnsicht::gesetzteHoehe(double breite) const {
    const auto it = gesetzteHoehen_.find(breite);
    if (it != gesetzteHoehen_.end()) return it->second;
    return gesetzteHoehen_[breite] = messen(kinder(), breite).hoehe;
}

Groesse NormsatzAnsicht::setzgroesse(std::optional<double> breite) const {
    if (breite && !ganzGesetzt()) {
        // Measuring is where the view learns its width: it sets what fills a screen there. The
        // new units take their places when the view next handles its layout.
        auto* selbst = const_cast<NormsatzAnsicht*>(this);
        bool neu = false;
        while (!ganzGesetzt() && gesetzteHoehe(*breite) < vorlaufhoehe()) {
            selbst->naechsteSetzen();
            neu = true;
        }
        if (neu) QCoreApplication::postEvent(selbst, new QEvent(QEvent::LayoutRequest));
    }
    Groesse g = messen(kinder(), breite);
    if (!ganzGesetzt()) {
        const double jeByte = gesetzteBytes_ > 0 && g.hoehe > 0 ? g.hoehe / static_cast<double>(gesetzteBytes_)
                                                                : hoeheJeByteGeschaetzt;
        g.hoehe += jeByte * static_cast<double>(alleBytes_ - gesetzteBytes_);
    }
    return g;
}

void NormsatzAnsicht::spaeterWeiter() {
    if (!weiter_.isActive()) weiter_.start();
}

void NormsatzAnsicht::weiterSetzen() {
    if (ganzGesetzt() || !isVisible()) return;
    // What is drawn, and half a screen below it, is set at once; after that the rest follows
    // in slices short enough that the program keeps answering.
    const double bis = gezeichnetBis_ + vorlaufhoehe() / 2;
    const double breite = width();
    QElapsedTimer uhr;
    uhr.start();
    bool erreicht = false;
    while (!ganzGesetzt()) {
        if (!erreicht) erreicht = gesetzteHoehe(breite) >= bis;
        if (erreicht && uhr.elapsed() >= zeitscheibeMs) break;
        naechsteSetzen();
    }
    neuAnordnen();
    updateGeometry();
    if (!ganzGesetzt()) spaeterWeiter();
}

bool NormsatzAnsicht::event(QEvent* ereignis) {
    if (ereignis->type() == QEvent::LayoutRequest) gesetzteHoehen_.clear();
    return Stapel::event(ereignis);
}

void NormsatzAnsicht::paintEvent(QPaintEvent* ereignis) {
    if (ganzGesetzt()) return;
    gezeichnetBis_ = std::max(gezeichnetBis_, static_cast<double>(ereignis->rect().bottom()));
    spaeterWeiter();
}

void NormsatzAnsicht::setMarkierbar(bool markierbar) {
    markierbar_ = markierbar;
    felderEinstellen();
}

void NormsatzAnsicht::setZeilenabstand(double abstand) {
    zeilenabstand_ = abstand;
    for (std::size_t i = 0; i < gesetzt_; ++i) layout_.abstaende[i] = abstandVor(einheiten_[i]);
    // The new spacing reaches the fields' measures only with their next layout request.
    gesetzteHoehen_.clear();
    felderEinstellen();
}

void NormsatzAnsicht::felderEinstellen(QWidget* einheit) {
    auto felder = einheit->findChildren<TextFeld*>();
    if (auto* feld = qobject_cast<TextFeld*>(einheit)) felder.append(feld);
    for (auto* feld : felder) {
        connect(feld, &TextFeld::linkAngeklickt, this, &NormsatzAnsicht::linkAngeklickt, Qt::UniqueConnection);
        feld->setMarkierbar(markierbar_);
        feld->setZeilenabstand(zeilenabstand_);
    }
}

void NormsatzAnsicht::felderEinstellen() {
    // The fields of the previous wording are only deleted later; they are no longer among the children.
    for (auto* feld : findChildren<TextFeld*>()) {
        feld->setMarkierbar(markierbar_);
        feld->setZeilenabstand(zeilenabstand_);
    }
    // A view not yet given its place is still at Qt's first size: placing the fields there would
    // lay out the whole wording at a width it never has. The resize that is still to come places them.
    if (!testAttribute(Qt::WA_PendingResizeEvent)) neuAnordnen();
    updateGeometry();
}

}  // namespace normtext::views
