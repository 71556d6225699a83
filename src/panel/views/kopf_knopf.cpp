/*
 * Turns a title, a symbol and a callback into a header button whose emphasis is chosen once, at
 * construction, and decides font size, colour, capsule and padding together.
 */
#include "panel/views/kopf_knopf.h"

#include "palette/aussehen.h"

namespace panel::views {

namespace Marke = palette::Marke;

namespace {

palette::SymbolKnopf::Aussehen kopfAussehen(bool betont) {
    palette::SymbolKnopf::Aussehen a;
    a.schrift = palette::systemSchrift(betont ? 11 : 10, QFont::Medium);
    a.farbe = betont ? Marke::tinte : Marke::tinteLeise;
    a.farbeDarueber = Marke::hervorhebung;
    a.kapsel = betont;
    // Only the capsule needs room around its text; the plain button keeps the default padding.
    if (betont) a.polster = QMargins(10, 5, 10, 5);
    return a;
}

}  // namespace

KopfKnopf::KopfKnopf(const QString& titel, const QString& symbol, const QString& hilfe, bool betont,
                     std::function<void()> aktion, QWidget* eltern)
    : palette::SymbolKnopf(symbol, titel, kopfAussehen(betont), eltern), betont_(betont) {
    setToolTip(hilfe);
    // Works on a copy, as replace changes the string in place: a title of "Fundstelle\nkopieren"
    // is announced as "Fundstelle kopieren".
    setAccessibleName(QString(titel).replace('\n', ' '));
    connect(this, &QAbstractButton::clicked, this, [aktion = std::move(aktion)] {
        if (aktion) aktion();
    });
}

}  // namespace panel::views
