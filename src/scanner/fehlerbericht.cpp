/*
 * Renders a report as plain text and saves it to disk. speichern() finds the root folder, adds the
 * name derived from zeitpunkt, writes the image if the report has one, and finally the output of
 * berichtstext(). Both the text and the saving branch on mitAusschnitt(), so they agree on whether
 * an image belongs to the report.
 */
#include "scanner/fehlerbericht.h"

#include <sys/stat.h>

#include <QBuffer>
#include <QByteArray>
#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "basis/dateien.h"
#include "basis/text.h"
#include "scanner/bericht_angaben.h"

namespace scanner {
namespace {

namespace fs = std::filesystem;

const char* beschreibungVon(Fehlerbericht::Fehler::Art art) {
    switch (art) {
        case Fehlerbericht::Fehler::Art::keinOrdner:
            return "Der Ordner für Berichte ließ sich nicht finden.";
        case Fehlerbericht::Fehler::Art::bildNichtLesbar:
            return "Die Aufnahme ließ sich nicht als PNG speichern.";
    }
    return "";
}

// Expects the text before it to end without a newline: the leading "\n\n" ends that line and
// leaves one blank. "Umgebung" is underlined with 8 dashes.
void ueberschrift(std::string& text, const std::string& titel) {
    text += "\n\n" + titel + "\n" + std::string(basis::zeichenAnzahl(titel), '-') + "\n";
}

// Points cut towards zero, as whole numbers without grouping.
std::string ganz(double punkte) {
    // 12.9 gives "12" and -12.9 gives "-12".
    return std::to_string(static_cast<long long>(std::trunc(punkte)));
}

}  // namespace

Fehlerbericht::Fehler::Fehler(Art art) : std::runtime_error(beschreibungVon(art)), art_(art) {}

std::optional<fs::path> Fehlerbericht::berichtsordner() {
    const char* zustand = std::getenv("XDG_STATE_HOME");
    const char* home = std::getenv("HOME");
    // An empty or relative XDG_STATE_HOME counts as not set, so with "state" there the result
    // depends on HOME being non-empty.
    const bool zustandGenannt = zustand && *zustand && fs::path(zustand).is_absolute();
    if (!zustandGenannt && !(home && *home)) return std::nullopt;
    return basis::zustandsOrdner() / "Berichte";
}

// Depends on zeitpunkt alone, not on the moment of saving, so repeated saves of one report meet in
// the same folder.
std::string Fehlerbericht::ordnername() const {
    return basis::deutschFormatiert(zeitpunkt, "yyyy-MM-dd HH-mm-ss");
}

std::string Fehlerbericht::berichtstext(const std::string& beschreibung) const {
    std::string text = "Tessaluma – Fehlerbericht\n" + basis::deutscheDatumszeit(zeitpunkt);

    ueberschrift(text, "Was ist falsch");
    // A description of nothing but blanks is trimmed to empty and reported as not given.
    const std::string eigene = basis::trimmen(beschreibung);
    text += eigene.empty() ? "(nichts angegeben)" : eigene;

    ueberschrift(text, "Was angezeigt wurde");
    if (const auto* meldung = std::get_if<Meldung>(&angezeigt)) {
        text += "Meldung: " + meldung->text;
    } else {
        const auto& labels = std::get<Normen>(angezeigt).labels;
        if (labels.empty()) text += "(keine)";
        // The separator goes before every label but the first, so two labels make two lines, the
        // second indented by 12 spaces, with no trailing newline.
        for (std::size_t i = 0; i < labels.size(); ++i) text += (i == 0 ? "" : "\n" + std::string(12, ' ')) + labels[i];
    }

    ueberschrift(text, "Welche Zitate erkannt wurden");
    if (erkannteNormen.empty()) text += "(keine)";
    for (std::size_t i = 0; i < erkannteNormen.size(); ++i) text += (i == 0 ? "" : "\n") + erkannteNormen[i];

    // Clipboard reports end in this branch; the lens and image sections below would have nothing
    // to show.
    if (!mitAusschnitt()) {
        ueberschrift(text, "Was in der Zwischenablage stand");
        text += erkannterText;
        ueberschrift(text, "Umgebung");
        text += "Quelle:    Zwischenablage\n";
        text += "Tessaluma " + versionsText() + "\n";
        text += systemText();
        return text;
    }

    ueberschrift(text, "Was in der Lupe stand");
    text += inDerLupe;

    ueberschrift(text, "Was insgesamt gelesen wurde (Lupe plus je eine Zeile darum)");
    text += erkannterText;

    ueberschrift(text, "Umgebung");
    // Normalizing turns a width of -30 starting at x 100 into left 70 and width 30. As y points up
    // here, top() is the smaller y, the lens's lower edge on the screen.
    const QRectF l = lupe.normalized();
    text += "Lupe:      " + ganz(l.width()) + "×" + ganz(l.height()) + " bei (" + ganz(l.left()) + "," + ganz(l.top()) +
            ")\n";
    text += "Aufnahme:  " + std::to_string(aufnahme.width()) + "×" + std::to_string(aufnahme.height()) + " Pixel\n";
    text += "Tessaluma " + versionsText() + "\n";
    text += systemText() + "\n";
    text += "\nDaneben liegt ausschnitt.png – das ist genau das Bild, das die\nTexterkennung bekommen hat.";
    return text;
}

fs::path Fehlerbericht::speichern(const std::string& beschreibung) const {
    const auto wurzel = berichtsordner();
    // Checked before anything is created, so a missing root leaves the disk untouched.
    if (!wurzel) throw Fehler(Fehler::Art::keinOrdner);
    const fs::path ordner = *wurzel / ordnername();
    basis::privatenOrdnerAnlegen(ordner);

    if (mitAusschnitt()) {
        QByteArray png;
        QBuffer puffer(&png);
        // The PNG is encoded in memory first, so a failed encoding throws before ausschnitt.png is
        // written. The conditions run left to right: the buffer must be open before save() writes
        // to it.
        if (aufnahme.isNull() || !puffer.open(QIODevice::WriteOnly) || !aufnahme.save(&puffer, "PNG") || png.isEmpty())
            throw Fehler(Fehler::Art::bildNichtLesbar);
        // The size is passed explicitly because PNG data contains zero bytes, which would end a C
        // string early.
        basis::dateiPrivatSchreiben(ordner / "ausschnitt.png",
                                    std::string_view(png.constData(), static_cast<std::size_t>(png.size())));
    }

    // Written last, so a failure with the image means this save writes no text either.
    basis::dateiPrivatSchreiben(ordner / "bericht.txt", berichtstext(beschreibung));
    return ordner;
}

}  // namespace scanner
