#pragma once
// One result entry of the panel: heading with the amendment notes and the copy and open buttons,
// the jurisdiction tabs when the norm exists in several, its attachments, its text and the
// footnote lines. Links clicked in its texts go to the panel's follow action when they are
// reference links, to the desktop when they are web or mail addresses, and nowhere otherwise.

#include <QWidget>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "panel/norm_entry.h"
#include "panel/norm_overlay_model.h"

class QUrl;

namespace palette {
class SymbolKnopf;
}

namespace panel::views {

class Ueberschrift;

// A row of tabs, one per version, labelled with the jurisdiction's short name.
class RechtskreisReiter : public QWidget {
    Q_OBJECT
public:
    RechtskreisReiter(const std::vector<NormFassung>& fassungen, std::int64_t gewaehlt,
                      std::function<void(std::int64_t)> setzeGewaehlt,
                      std::function<void(const library::Rechtskreis&)> waehle, QWidget* eltern = nullptr);
    const std::vector<palette::SymbolKnopf*>& reiter() const { return reiter_; }

private:
    std::vector<palette::SymbolKnopf*> reiter_;
};

class NormEntryView : public QWidget {
    Q_OBJECT
public:
    struct Werte {
        NormEntry entry;
        NormOverlayModel::Merken merke;
        NormOverlayModel::Oeffnen oeffne;
        NormOverlayModel::Folgen folgeVerweis;
        bool aufgeklappt = false;
        std::function<void()> klappe;
        bool einblenden = false;  // the other paragraphs have just been unfolded
        std::int64_t gewaehlt = 0;
        std::function<void(std::int64_t)> waehleFassung;
        std::string dbPfad;  // the library file, for the attachments
        // Hands web and mail addresses to the desktop.
        std::function<void(const QUrl&)> systemOeffnen;
    };
    explicit NormEntryView(Werte werte, QWidget* eltern = nullptr);

    // The source code of the shown version.
    const std::string& quelle() const { return quelle_; }
    void kopieren() const;
    void verweisOeffnen(const QUrl& url) const;
    RechtskreisReiter* reiter() const { return reiter_; }
    // The entry's heading, the first of its rows.
    Ueberschrift* ueberschrift() const { return titel_; }

private:
    Werte werte_;
    std::string quelle_;
    Ueberschrift* titel_ = nullptr;
    RechtskreisReiter* reiter_ = nullptr;
};

}  // namespace panel::views
