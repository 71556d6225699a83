#pragma once
// The reading pane: the whole open law as one scrolling column — the library's failure, the law's
// validity label and attachments, then one row per outline entry (and per section of an expanded
// long norm). The column is our own and virtual: row widgets exist only near the visible area,
// each measured once it is built and estimated before. The scroll position is kept as a row and an
// offset into it, so that replacing an estimate above never moves what the reader sees.
//
// The model's `sichtbar` learns the row covering the top edge; its `ziel` brings a row to the top
// and is set back to none. A row brought there that the end of the column keeps lower (the law's
// last norms) is what `sichtbar` learns instead, until the reader scrolls. Links in the wording go
// to the model, to the desktop (web and mail only), or nowhere.

#include <QAbstractScrollArea>
#include <QUrl>
#include <optional>
#include <unordered_map>
#include <vector>

#include "browser/gesetzes_model.h"

namespace plattform {
class DesktopOeffner;
}

namespace browser::fenster {

class Normzeile;

class Lesebereich : public QAbstractScrollArea {
    Q_OBJECT
public:
    static constexpr int randSeitlich = 34;
    static constexpr int randOben = 28;

    Lesebereich(GesetzesModel& model, plattform::DesktopOeffner* oeffner, QWidget* eltern = nullptr);
    ~Lesebereich() override;

    // The ids of all rows below the header rows, in order.
    std::vector<long long> kennungen() const;
    // The built widget of a row; null while it is not built.
    QWidget* zeile(long long kennung) const;
    Normzeile* normzeile(long long kennung) const;
    // The header rows that stand above the law's rows: failure, what the library lacks, validity
    // label, attachments.
    QWidget* kopfzeile(int nummer) const;
    int kopfzeilen() const;
    int gebauteZeilen() const;
    // How far the column is scrolled, in pixels from its very top.
    long long oben() const;
    // The row's top in the viewport; nothing when it is not built.
    std::optional<int> zeilenOberkante(long long kennung) const;

    void verweisOeffnen(const QUrl& url);
    void zumZiel(std::optional<long long> ziel);
    // Lays the rows out now rather than at the next turn of the event loop; `nurSichtbar` builds
    // only the rows on screen and leaves those around it to the next turn.
    void auslegen(bool nurSichtbar = false);

protected:
    void resizeEvent(QResizeEvent* ereignis) override;
    void scrollContentsBy(int dx, int dy) override;
    bool viewportEvent(QEvent* ereignis) override;

private:
    enum class Art { fehler, nichtImBestand, kennzeichnung, anlagen, anlagenFehler, eintrag };
    struct Zeile {
        Art art;
        long long kennung = 0;
        int eintrag = -1;
        int abschnitt = 0;
        int hoehe = 0;
        bool gemessen = false;
        QWidget* widget = nullptr;
    };

    void zeilenBilden();
    void inhaltNeu();
    void markierungNeu();
    void sichtbarVonAussen();
    QWidget* bauen(const Zeile& z);
    void freigeben(Zeile& z);
    void summenNeu();
    long long anfang(int i) const { return randOben + summen_[static_cast<std::size_t>(i)]; }
    long long gesamt() const { return 2 * randOben + summen_.back(); }
    long long rohOben() const;
    void aufPosition(long long y);
    int zeileBei(long long y) const;
    int ersteEintragszeile() const;
    void nachAussenMelden();
    void spaeterAuslegen();

    GesetzesModel& model_;
    plattform::DesktopOeffner* oeffner_;
    std::vector<Zeile> zeilen_;
    std::vector<long long> summen_{0};
    std::unordered_map<long long, int> index_;
    // The row at the top edge (−1: above the first row) and how far the edge lies inside it.
    int anker_ = -1;
    long long versatz_ = 0;
    int breite_ = -1;
    bool ordnet_ = false;
    bool geplant_ = false;
    bool setztLeiste_ = false;
    std::optional<long long> gemeldet_;
    // The row the model last asked to have at the top, until the reader scrolls.
    std::optional<long long> gebracht_;
    std::optional<std::string> markiert_;
};

}  // namespace browser::fenster
