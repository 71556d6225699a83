#pragma once
// What of a capture counts as read. The whole rule in one place:
//
// 1. A row counts when the lens holds its ink between its top and bottom edge
//    (`Lupenkante::angeschnitten`): a cut "§ 195" reads as "§ 199". The rows the edges cut, and a
//    glyph a side cuts a word gap from its row, are painted over before the engine reads
//    (`Lupenkante::zumLesen`), so that they do not put it off the rows it is to read.
// 2. Of such a row, a word counts unless a side of the capture cuts it: the outermost word at a
//    side, where no word gap parts it from the ink that runs into the side, or where it lies over
//    that ink. A cut "823" reads as "82" or "8". Every other word stays, whatever it is: the plain
//    word before a citation, the one after it, a number.
// 3. A citation counts when it names its law in its own row, or where its row plainly goes on in
//    the next: the row ends inside the capture right after it and the next row starts inside it.
//    A citation at a side past which its row may go on, that names no law of its own, is left out:
//    its law may lie beyond ("§ 280 Abs. 1" before a cut "BGB"). So is one that the text as a
//    whole would give another row's law.
//
// Rules 1 and 2 act on the engine's rows before they are composed, rule 3 on the composed text,
// whose citations the parser then reads.

#include <QRect>
#include <cstddef>
#include <optional>
#include <vector>

#include "scanner/lupenkante.h"
#include "scanner/text_band.h"
#include "scanner/texterkenner.h"

namespace scanner::Lupenregel {

// A word of a recognised row: a run of characters without blanks, as the indices of its first and
// behind its last character, and its left and right edge (0 to 1 across the image).
struct Wort {
    std::size_t von = 0;
    std::size_t bis = 0;
    double links = 0;
    double rechts = 0;
};
std::vector<Wort> woerter(const ErkannteZeile& zeile);

// What the capture shows at one side of a row.
struct Seite {
    // The inner edge of the glyph whose ink runs into the side, or ends closer to it than a letter
    // gap (0 to 1 across the image); absent where no letter's ink does.
    std::optional<double> schnitt;
    // A gap as wide as a word gap lies inside that glyph: it belongs to a word of its own.
    bool wortabstand = false;
    // The row may go on beyond the side: its ink runs into it, or ends closer to it than the row's
    // widest word gap, so that the next word may begin just beyond.
    bool offen = false;
    // The inner edge of the cut word's ink: from the glyph inwards across letter gaps, to the first
    // word gap (0 to 1 across the image).
    std::optional<double> wortende;
};
struct Seiten {
    Seite links;
    Seite rechts;
};

// The sides of the row in `box` (pixels of the image the ink is taken from) with the words the
// engine read there.
Seiten seiten(const Lupenkante::Tinte& tinte, const QRect& box, const std::vector<Wort>& woerter);

// The row without the words the sides cut (rule 2): at each side the outermost word, where no word
// gap parts the cut glyph from the rest of the row's ink (a "1" and a cut "9" of "199"), or where
// the word lies over the cut glyph. The engine's boxes run on past a word's letters, so a word whose
// box only reaches over a cut glyph beyond a word gap is whole (an unread cut "e" after "BGB"); and
// of a cut word that the engine ran together with the next words ("h§11" for "ch § 11"), the
// characters beyond the cut word's ink stay. Each character kept names its own bytes of the
// shortened text.
ErkannteZeile ohneAngeschnitteneWoerter(const ErkannteZeile& zeile, const Seiten& seiten);

// The composed text without the citations rule 3 leaves out, with its ranges moved along. Nothing
// when no text is left.
std::optional<TextBand::Result> nurEigeneGesetze(TextBand::Result ergebnis);

}  // namespace scanner::Lupenregel
