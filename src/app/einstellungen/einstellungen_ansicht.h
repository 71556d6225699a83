#pragma once
// What fills the settings window: six sections of rows on cards ("Aufrufen", "Berechtigung",
// "Recht", "Gesetze", "Start", "Diagnose") and a short block about the program, over the stage
// background. Every control reads the settings model and calls its operations when the user
// changes a value; while shown, the permission is read again every 1.5 s.

#include <QTimer>
#include <QWidget>

#include "app/einstellungen/befehl_aufnehmer.h"
#include "app/einstellungen/einstellungen_model.h"

class QComboBox;
class QLabel;
class QPushButton;
class QSlider;
class QVBoxLayout;

namespace palette {
class Schalter;
}

namespace app::einstellungen {

using palette::Schalter;

class EinstellungenAnsicht : public QWidget {
    Q_OBJECT

public:
    static constexpr int breite = 680;
    static constexpr int hoehe = 640;
    static constexpr int freigabeIntervallMs = 1500;

    struct Aufnahmegriffe {
        BefehlAufnehmer::Griffe lupe{};
        BefehlAufnehmer::Griffe zwischenablage{};
    };

    explicit EinstellungenAnsicht(EinstellungenModel& model, Aufnahmegriffe griffe, QWidget* eltern = nullptr);

    // A section: its upper-cased heading and the card with the rows.
    static QWidget* abschnitt(const QString& name, const std::vector<QWidget*>& zeilen, QWidget* eltern);
    // A row's title and, when given, its explanation below it; the explanation label is returned
    // through `erklaerung`.
    static QWidget* beschriftung(const QString& titel, const QString& text, QLabel** erklaerung = nullptr);

    // The permission check, as its timer runs it.
    void freigabeBeobachten();
    bool beobachtetFreigabe() const { return freigabeTimer_.isActive(); }

protected:
    void showEvent(QShowEvent* ereignis) override;
    void hideEvent(QHideEvent* ereignis) override;
    void paintEvent(QPaintEvent* ereignis) override;

private:
    QWidget* aufrufen(const Aufnahmegriffe& griffe);
    QWidget* berechtigung();
    QWidget* recht();
    QWidget* gesetze();
    QWidget* start();
    QWidget* diagnose();
    QWidget* ueber();
    void aktualisieren();

    EinstellungenModel& model_;
    QTimer freigabeTimer_;
    bool schreibtModell_ = false;
    BefehlAufnehmer* lupe_ = nullptr;
    BefehlAufnehmer* ablage_ = nullptr;
    Schalter* wahltaste_ = nullptr;
    QWidget* haltedauerZeile_ = nullptr;
    QWidget* haltedauerTrenner_ = nullptr;
    QSlider* haltedauer_ = nullptr;
    QLabel* haltedauerWert_ = nullptr;
    QLabel* freigabeText_ = nullptr;
    QLabel* freigabeSymbol_ = nullptr;
    QPushButton* freigabeKnopf_ = nullptr;
    QComboBox* heimat_ = nullptr;
    QWidget* gemerkteZeile_ = nullptr;
    QWidget* gemerkteTrenner_ = nullptr;
    QLabel* gemerkteText_ = nullptr;
    Schalter* spotlight_ = nullptr;
    Schalter* anmelden_ = nullptr;
    QLabel* anmeldenText_ = nullptr;
};

}  // namespace app::einstellungen
