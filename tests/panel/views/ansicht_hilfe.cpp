/*
 * Builds panel entries for the view tests and reads back what a widget shows, as an image or as
 * text. Both kinds of entry go through eintrag, which runs the paragraph extraction, so real and
 * made-up wordings reach the views in the same form.
 */
#include "ansicht_hilfe.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QPainter>

#include "basis/sqlite.h"
#include "basis/uuid.h"
#include "library/gesetzesverzeichnis.h"
#include "normtext/views/textfeld.h"
#include "palette/marke.h"
#include "palette/aussehen.h"
#include "testhilfe/bildschirmfoto.h"
#include "testhilfe/echte_bibliothek.h"

namespace ansicht {

panel::NormEntry echterEintrag(const std::string& gesetz, const std::string& paragraph, const std::string& label,
                               std::optional<std::string> absatz) {
    auto db = basis::oeffneLesend(testhilfe::echteBibliothek());
    auto norm = library::Gesetzesverzeichnis::norm(*db, gesetz, "", paragraph);
    // Throwing here stops the test at once, naming the norm, instead of letting it go on with an
    // empty entry.
    if (!norm) throw std::runtime_error("keine Norm " + gesetz + " " + paragraph);
    panel::NormEntry e = eintrag(norm->inhalt, absatz,
                                 library::Gesetzesverzeichnis::fussnoten(*db, gesetz, "", std::string_view(paragraph)));
    // Replaces the placeholders set by eintrag; the wording, the absatz and the extraction made
    // from them stay.
    e.label = label;
    e.titel = norm->titel;
    e.paragraph = paragraph;
    e.kuerzel = gesetz;
    return e;
}

panel::NormEntry eintrag(const std::string& text, std::optional<std::string> absatz,
                         std::vector<normtext::Fussnoten::Eintrag> fussnoten) {
    panel::NormEntry e;
    e.id = basis::neueUuid();
    e.label = "§ 5 TestG";
    e.titel = "Probe";
    e.inhalt = text;
    e.paragraph = "5";
    e.kuerzel = "TestG";
    e.absatz = absatz;
    e.extraction = normtext::AbsatzExtractor::extract(text, absatz);
    e.fussnoten = std::move(fussnoten);
    return e;
}

QString bildSchreiben(QWidget& widget, const QString& name, int breite) {
    // The width must be fixed before the height is asked for, since wrapped text gets taller as it
    // gets narrower. The widget keeps this fixed width after the call.
    widget.setFixedWidth(breite);
    if (widget.layout()) widget.layout()->activate();
    const int hoehe = widget.hasHeightForWidth() ? widget.heightForWidth(breite) : widget.sizeHint().height();
    // The larger height wins: 600 for the width against a size hint of 650 gives 650.
    widget.resize(breite, std::max(hoehe, widget.sizeHint().height()));
    widget.show();
    QApplication::processEvents();
    const qreal skala = 1;
    QImage bild(widget.size() * skala, QImage::Format_ARGB32_Premultiplied);
    bild.setDevicePixelRatio(skala);
    bild.fill(palette::farbe(palette::Marke::fensterGrund));
    QPainter maler(&bild);
    widget.render(&maler);
    // The painter has to let go of the image before it is saved.
    maler.end();
    return testhilfe::bildSpeichern(bild, "bild_" + name + ".png");
}

std::vector<QString> texte(const QWidget& widget) {
    std::vector<QString> out;
    for (QObject* o : widget.findChildren<QObject*>()) {
        auto* w = qobject_cast<QWidget*>(o);
        // isHidden speaks for the widget itself, not for its parents.
        if (!w || w->isHidden()) continue;
        if (auto* l = qobject_cast<QLabel*>(w))
            out.push_back(l->text());
        else if (auto* t = qobject_cast<normtext::views::TextFeld*>(w))
            out.push_back(t->reinerText());
    }
    return out;
}

QString normtext(const QWidget& widget) {
    QStringList teile;
    // Unlike texte, this takes hidden fields too and leaves labels out.
    for (auto* t : widget.findChildren<normtext::views::TextFeld*>()) teile << t->reinerText();
    return teile.join(' ');
}

}  // namespace ansicht
