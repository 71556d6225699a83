/*
 * Turns one entry of the reading history into a clickable row: name, place and age on the first
 * line, long name and title below. The texts come from free functions that need no widget, and the
 * constructor only lays them out. The caller passes in the current time, so the age is fixed when
 * the row is built.
 */
#include "browser/fenster/verlaufszeile.h"

#include <QLabel>

#include "browser/fenster/aussehen.h"
#include "citations/kuerzelanzeige.h"

namespace browser::fenster {

namespace {

// The name line, the tool tip and the comparison in unterzeile all use this one name, so they
// cannot disagree.
std::string anzeige(const library::Verlauf::Eintrag& e) {
    return citations::Kuerzelanzeige::anzeigename(e.gesetz, e.gesetzLang, e.quelle);
}

}  // namespace

// The divisions cut off: 119 seconds give "vor 1 Min." and 7199 give "vor 1 Std.". From 86400 up
// to 172799 seconds it is "gestern". A `zuletzt` later than `jetzt` makes the difference negative
// and falls under "gerade".
std::string zeitangabe(basis::Zeitpunkt zuletzt, basis::Zeitpunkt jetzt) {
    const long long d = std::chrono::duration_cast<std::chrono::seconds>(jetzt - zuletzt).count();
    if (d < 60) return "gerade";
    if (d < 3600) return "vor " + std::to_string(d / 60) + " Min.";
    if (d < 86400) return "vor " + std::to_string(d / 3600) + " Std.";
    if (d < 172800) return "gestern";
    return basis::deutschFormatiert(zuletzt, "d. MMM");
}

std::string unterzeile(const library::Verlauf::Eintrag& e) {
    std::vector<std::string> teile;
    // The long name is added only if the first line shows the bare abbreviation. With no title
    // either, the result is empty.
    if (anzeige(e) == e.gesetz && !e.gesetzLang.empty()) teile.push_back(e.gesetzLang);
    if (!e.titel.empty()) teile.push_back(e.titel);
    std::string out;
    // Empty parts were left out above, so `out` is empty just before the first part and no
    // separator leads the line.
    for (const auto& t : teile) out += (out.empty() ? "" : " · ") + t;
    return out;
}

std::string verlaufHinweis(const library::Verlauf::Eintrag& e) {
    std::string out = "Öffnet " + anzeige(e);
    // Asks for a paragraph as well as a place, whereas the row's first line shows any place that
    // is not empty.
    if (const auto stelle = e.stelle(); !e.paragraph.empty() && !stelle.empty()) out += " " + stelle;
    return out;
}

Verlaufszeile::Verlaufszeile(const library::Verlauf::Eintrag& e, bool offen, basis::Zeitpunkt jetzt,
                             std::function<void()> waehlen, QWidget* eltern)
    : Zeilenknopf(new QVBoxLayout, 6, offen, 0.13, eltern) {
    auto* spalte = static_cast<QBoxLayout*>(layout());
    spalte->setSpacing(2);
    auto* kopf = new QHBoxLayout;
    kopf->setSpacing(6);
    auto* name = new Einzeiler(schrift(12.5, QFont::DemiBold), offen ? palette::Marke::akzent : palette::Marke::tinte,
                               Qt::ElideRight);
    name->setText(QString::fromStdString(anzeige(e)));
    name->setObjectName("name");
    kopf->addWidget(name, 0, Qt::AlignBottom);
    // The law stands before it already.
    if (const auto stelle = e.stelle(); !stelle.empty()) {
        auto* bez = beschriftung(QString::fromStdString(stelle), serif(11.5), palette::Marke::akzentTief);
        bez->setObjectName("bezeichnung");
        kopf->addWidget(bez, 0, Qt::AlignBottom);
    }
    kopf->addStretch(1);
    auto* zeit = beschriftung(QString::fromStdString(zeitangabe(e.zuletzt, jetzt)), schrift(10.5), palette::Marke::tinteLeise);
    zeit->setObjectName("zeit");
    kopf->addWidget(zeit, 0, Qt::AlignBottom);
    spalte->addLayout(kopf);
    auto* unter = new Einzeiler(schrift(11), palette::Marke::tinteLeise, Qt::ElideRight);
    unter->setText(QString::fromStdString(unterzeile(e)));
    unter->setObjectName("unterzeile");
    spalte->addWidget(unter);
    setToolTip(QString::fromStdString(verlaufHinweis(e)));
    connect(this, &QAbstractButton::clicked, this, [w = std::move(waehlen)] {
        if (w) w();
    });
}

}  // namespace browser::fenster
