#pragma once
// A norm's numbered paragraphs in a result entry: the cited ones in a box with their pinpoint
// label, the others folded behind a toggle; with nothing cited, all paragraphs in full. Also the
// footnote lines below a norm's text. Built anew from the values whenever they change.

#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "normtext/absatz_extractor.h"
#include "palette/marke.h"
#include "panel/absatztexte.h"

class QUrl;

namespace palette {
class SymbolKnopf;
}

namespace panel::views {

using Linkhandler = std::function<void(const QUrl&)>;

// How a norm text is shown: size, colour, extra space between its lines, whether it can be
// selected (its links then follow on Ctrl-click only).
struct Textart {
    double groesse = 13;
    palette::Marke::Farbe farbe = palette::Marke::tinte;
    double zeilenabstand = 0;
    bool markierbar = false;
};

// The cited paragraphs: selectable, no extra line spacing.
inline constexpr Textart zitierterAbsatz{13, palette::Marke::tinte, 0, true};
// The other paragraphs around the cited box, and all paragraphs when nothing is cited.
inline constexpr Textart absatzUmDenKasten{12, palette::Marke::tinteLeise, 3, false};
inline constexpr Textart absatzOhneZitat{13, palette::Marke::tinte, 4, false};
// A norm without numbered paragraphs.
inline constexpr Textart ungegliederterNormtext{13, palette::Marke::tinte, 4, true};

// A norm's styled wording typeset as `art` says, its links reported to the handler.
QWidget* normtextAnsicht(const normtext::StilText& text, const Textart& art, const Linkhandler& links);

class AbsatzView : public QWidget {
    Q_OBJECT
public:
    struct Werte {
        normtext::AbsatzExtractor::ExtractionResult extraction;
        Unterteile teile;
        Textumfeld umfeld;
        bool aufgeklappt = false;
        std::function<void()> klappe;
        // The other paragraphs have just been unfolded: their groups fade in.
        bool einblenden = false;
    };
    // How long the groups of other paragraphs take to fade in or out.
    static constexpr int blendzeitMs = 150;
    AbsatzView(Werte werte, Linkhandler links, QWidget* eltern = nullptr);

    // The parts, for tests: the toggle (none when there are no other paragraphs) and the box
    // (none when nothing is cited).
    palette::SymbolKnopf* umschalter() const { return umschalter_; }
    QWidget* kasten() const { return kasten_; }

private:
    // Folding fades the groups out first and then folds, so that they do not vanish at once.
    void umklappen();
    QWidget* gruppe(const std::vector<normtext::AbsatzExtractor::Absatz>& absaetze);
    Werte werte_;
    Linkhandler links_;
    palette::SymbolKnopf* umschalter_ = nullptr;
    QWidget* kasten_ = nullptr;
    std::vector<QWidget*> gruppen_;
    bool blendetAus_ = false;
};

// One line per hint: „Fußnote: …“, 8 points apart; nothing for no hints.
class FussnotenZeilen : public QWidget {
    Q_OBJECT
public:
    explicit FussnotenZeilen(const std::vector<std::string>& texte, QWidget* eltern = nullptr);
};

}  // namespace panel::views
