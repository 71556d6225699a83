#pragma once
// One row's content in the reading pane: the centred heading of a group (book, part, title …), or
// one norm — its heading row with label, title and amendment notes, its wording typeset with the
// footnote hints placed inline, links and the search term marked, and below it the notes that
// found no place. A marked norm (after a jump) sits on a tinted, rounded box whose tint and inset
// fade in and out.

#include <QVariantAnimation>
#include <QWidget>
#include <optional>
#include <string>
#include <vector>

#include "library/gefundene_norm.h"
#include "library/gesetzesverzeichnis.h"
#include "normtext/fussnoten.h"
#include "normtext/stiltext.h"

class QVBoxLayout;

namespace normtext::views {
class NormsatzAnsicht;
}

namespace browser::fenster {

struct DokumentblockWerte {
    library::Gesetzesverzeichnis::Eintrag eintrag;
    // Absent for a group and for a norm the library does not hold.
    std::optional<library::GefundeneNorm> norm;
    std::vector<normtext::Fussnoten::Eintrag> fussnoten;
    bool markiert = false;
    std::string begriff;
    std::string gesetz;
    std::string quelle;
    // The placed text of the section to show; absent when the block places the notes over the whole
    // wording itself.
    std::optional<normtext::Fussnoten::Verortung> abschnitt;
    int abschnittNummer = 0;
    bool weitereAbschnitte = false;
};

// A group heading's sizes by level.
struct Gruppenmasse {
    double bez;
    double titel;
    int oben;
};
Gruppenmasse gruppenmasse(long long stufe);

// The wording as it is typeset, the notes without a place and the amendment notes.
struct Wortlaut {
    normtext::StilText satz;
    std::vector<std::string> amEnde;
    std::vector<std::string> aenderungsnachweise;
};
Wortlaut wortlaut(const DokumentblockWerte& werte);

class Dokumentblock : public QWidget {
    Q_OBJECT
public:
    static constexpr double tintDeckkraft = 0.13;
    static constexpr int markiertEinzug = 12;
    static constexpr int ueberblendung = 250;

    explicit Dokumentblock(DokumentblockWerte werte, QWidget* eltern = nullptr);

    const DokumentblockWerte& werte() const { return werte_; }
    // Fades the box in or out; at once when the desktop has its effects off.
    void setMarkiert(bool markiert);
    // 0 unmarked … 1 marked; moves during the fade.
    double markierung() const { return markierung_; }
    // The typeset wording; null for a group.
    normtext::views::NormsatzAnsicht* satz() const { return satz_; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int breite) const override;

signals:
    void linkAngeklickt(const QUrl& ziel);
    // The inset moved during the fade: the row's height for a width may have changed.
    void hoeheGeaendert();

protected:
    void paintEvent(QPaintEvent* ereignis) override;

private:
    void gruppeBauen();
    void normBauen();
    void markierungSetzen(double wert);

    DokumentblockWerte werte_;
    QVBoxLayout* spalte_;
    normtext::views::NormsatzAnsicht* satz_ = nullptr;
    double markierung_ = 0;
    QVariantAnimation blende_;
};

}  // namespace browser::fenster
