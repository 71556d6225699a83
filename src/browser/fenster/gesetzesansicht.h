#pragma once
// The root of the law browser window: toolbar, the one-time start hint, the card with the citation
// field's hits, the main row with the sidebar panel and the reading pane, and the status footer.
// Below 900 points of width the sidebar panel leaves the main row and shows, on demand, in a
// popover. Coming on screen starts the model and repeats a pending jump once the rows are laid out.

#include <QBoxLayout>
#include <QTimer>
#include <chrono>
#include <optional>
#include <string>

#include "browser/gesetzes_model.h"
#include "palette/buehne.h"

namespace plattform {
class DesktopOeffner;
}

namespace browser::fenster {

class GesetzKopf;
class Lesebereich;
class Verzeichnisbaum;
class Seitenleiste;
class Fusszeile;
class Werkzeugleiste;
class Wortsuchfeld;
class ZitatFeld;
class FundstellenKarte;
class StartHinweisLeiste;
class Flaeche;
class Feldkapsel;
class Verzeichnisblase;

class Gesetzesansicht : public palette::Buehne {
    Q_OBJECT
public:
    static constexpr int schmalUnter = 900;
    static constexpr std::chrono::milliseconds sprungWiederholung{150};

    struct Umgebung {
        // Whether the desktop shows the program's tray icon.
        bool infobereich = true;
        // Where web and mail links in norm texts go; none drops them.
        plattform::DesktopOeffner* oeffner = nullptr;
    };

    Gesetzesansicht(GesetzesModel& model, Umgebung umgebung, QWidget* eltern = nullptr);
    ~Gesetzesansicht() override;

    bool schmal() const { return schmal_; }
    bool verzeichnisOffen() const { return verzeichnisOffen_; }
    void setVerzeichnisOffen(bool offen);

    GesetzKopf* kopf() const { return kopf_; }
    ZitatFeld* zitatFeld() const { return zitatFeld_; }
    // Null once the hint has gone.
    StartHinweisLeiste* startHinweis() const { return startHinweis_; }
    FundstellenKarte* fundstellenKarte() const { return fundstellenKarte_; }
    QWidget* seitenleistenTafel() const;
    QWidget* lesebereich() const;
    Lesebereich* dokument() const { return dokument_; }
    Verzeichnisbaum* verzeichnisbaum() const;
    Seitenleiste* seitenleiste() const { return seitenleiste_; }
    Wortsuchfeld* wortsuchFeld() const { return wortsuchFeld_; }
    Fusszeile* fusszeile() const { return fusszeile_; }
    Werkzeugleiste* werkzeugleiste() const { return werkzeugleiste_; }
    // Empties the search text and the hits; the reading pane stays where it is.
    void sucheAufheben();
    QWidget* verzeichnisblase() const;

signals:
    void verzeichnisOffenChanged();

protected:
    void resizeEvent(QResizeEvent* ereignis) override;
    void showEvent(QShowEvent* ereignis) override;
    void hideEvent(QHideEvent* ereignis) override;

private:
    void anordnen();
    // What the popover asks for: the sidebar panel's height with the card's edge.
    int blasenhoehe() const;
    void startHinweisZeigen();
    void sprungWiederholen();
    void sichtbarGeaendert();

    GesetzesModel& model_;
    Umgebung umgebung_;
    bool schmal_ = false;
    bool verzeichnisOffen_ = false;
    std::optional<std::string> sichtbarerParagraph_;
    QBoxLayout* spalte_;
    QBoxLayout* hauptzeile_;
    GesetzKopf* kopf_;
    Flaeche* zitatKapsel_;
    ZitatFeld* zitatFeld_;
    StartHinweisLeiste* startHinweis_ = nullptr;
    FundstellenKarte* fundstellenKarte_;
    Flaeche* tafel_;
    Flaeche* lesebereich_;
    Lesebereich* dokument_;
    Seitenleiste* seitenleiste_;
    Feldkapsel* wortsuchKapsel_;
    Wortsuchfeld* wortsuchFeld_;
    Werkzeugleiste* werkzeugleiste_;
    Fusszeile* fusszeile_;
    Verzeichnisblase* blase_;
    QTimer sprungTimer_;
    std::optional<long long> zurueckgehaltenesZiel_;
};

}  // namespace browser::fenster
