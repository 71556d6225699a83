#pragma once
// A norm's numbered paragraphs in a result entry: the cited ones in a box with their pinpoint
// label, the others folded behind a toggle; with nothing cited, all paragraphs in full. Also the
// footnote lines below a norm's text. Built anew from the values whenever they change.

#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "normtext/absatz_extractor.h"
#include "panel/absatztexte.h"
#include "panel/palette/marke.h"

class QUrl;

namespace panel::views {

class SymbolKnopf;

using Linkhandler = std::function<void(const QUrl&)>;

// A norm's styled wording typeset at a size and colour, its links reported to the handler.
QWidget* normtextAnsicht(const normtext::StilText& text, double groesse, const Marke::Farbe& farbe,
                         const Linkhandler& links);

class AbsatzView : public QWidget {
    Q_OBJECT
public:
    struct Werte {
        normtext::AbsatzExtractor::ExtractionResult extraction;
        Unterteile teile;
        Textumfeld umfeld;
        bool aufgeklappt = false;
        std::function<void()> klappe;
    };
    AbsatzView(Werte werte, Linkhandler links, QWidget* eltern = nullptr);

    // The parts, for tests: the toggle (none when there are no other paragraphs) and the box
    // (none when nothing is cited).
    SymbolKnopf* umschalter() const { return umschalter_; }
    QWidget* kasten() const { return kasten_; }

private:
    QWidget* gruppe(const std::vector<normtext::AbsatzExtractor::Absatz>& absaetze, double groesse,
                    const Marke::Farbe& farbe, int abstand);
    Werte werte_;
    Linkhandler links_;
    SymbolKnopf* umschalter_ = nullptr;
    QWidget* kasten_ = nullptr;
};

// One line per hint: „Fußnote: …“, 8 points apart; nothing for no hints.
class FussnotenZeilen : public QWidget {
    Q_OBJECT
public:
    explicit FussnotenZeilen(const std::vector<std::string>& texte, QWidget* eltern = nullptr);
};

}  // namespace panel::views
