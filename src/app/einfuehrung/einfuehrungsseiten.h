#pragma once
// The four pages of the guide, one per step. Each reads the model and what the frame hands it and
// follows their changes; none holds state of its own.

#include <QIcon>
#include <QWidget>
#include <functional>

class QAbstractButton;
class QComboBox;
class QLabel;
class QVBoxLayout;

namespace palette {
class Schalter;
}

namespace einfuehrung {

class EinfuehrungModel;
class FreigabeMiniatur;
class Wahltastenblick;
class WahltasteKappe;
class Hauptknopf;
class Nebenknopf;

// What a page takes from the frame it is shown in.
struct Seitenrahmen {
    EinfuehrungModel& model;
    // The next step, and the finish on the last.
    std::function<void()> weiter;
    std::function<void()> fertig;
    // Whether the desktop has a tray the program sits in, and the program's symbol there.
    bool infobereich = false;
    QIcon infobereichSymbol{};
    // Alt held alone, watched while the try-out step is shown.
    const Wahltastenblick& wahltaste;
};

// A page: a centred column of 18 points' spacing (16 on the last step).
class Einfuehrungsseite : public QWidget {
public:
    Einfuehrungsseite(const Seitenrahmen& rahmen, int abstand);

protected:
    // A heading over a body, 8 points apart.
    QWidget* textblock(QWidget* kopf, QLabel* text, int abstand = 8);
    Seitenrahmen rahmen_;
    EinfuehrungModel& model_;
    QVBoxLayout* spalte_;
};

// What the program does.
class WasSeite : public Einfuehrungsseite {
public:
    explicit WasSeite(const Seitenrahmen& rahmen);
    Hauptknopf* einrichten() const { return einrichten_; }

private:
    Hauptknopf* einrichten_;
};

// The permission to read the screen and the test that proves it.
class FreigabeSeite : public Einfuehrungsseite {
public:
    explicit FreigabeSeite(const Seitenrahmen& rahmen);
    QString ueberschrift() const;
    QString text() const;
    bool erfolgGezeigt() const;
    FreigabeMiniatur* miniatur() const { return miniatur_; }
    // The main button of the permission, shown unless the test succeeded.
    Hauptknopf* aktion() const { return aktion_; }
    // "Weiter" after a successful test once the advance is off.
    Hauptknopf* weiterKnopf() const { return weiter_; }
    Nebenknopf* spaeter() const { return spaeter_; }

private:
    void aktualisieren();
    FreigabeMiniatur* miniatur_;
    QWidget* erfolg_;
    QLabel* erfolgstitel_;
    QLabel* titel_;
    QLabel* text_;
    QWidget* knoepfe_;
    Hauptknopf* aktion_;
    Nebenknopf* spaeter_;
    Hauptknopf* weiter_;
};

// Trying the magnifier.
class AusprobierenSeite : public Einfuehrungsseite {
public:
    explicit AusprobierenSeite(const Seitenrahmen& rahmen);
    QString ueberschrift() const;
    bool erfolgGezeigt() const;
    WahltasteKappe* kappe() const { return kappe_; }
    QAbstractButton* uebungsblatt() const { return blatt_; }
    // The line below the sheet's button that says why it did not open.
    QLabel* uebungsblattHinweis() const { return blattHinweis_; }
    Hauptknopf* weiterKnopf() const { return weiter_; }
    Nebenknopf* ueberspringen() const { return ueberspringen_; }

private:
    void aktualisieren();
    WahltasteKappe* kappe_;
    QAbstractButton* blatt_;
    QLabel* blattHinweis_;
    QWidget* erfolg_;
    QLabel* titel_;
    Hauptknopf* weiter_;
    Nebenknopf* ueberspringen_;
};

// Ready: home Land, start at login, finish.
class RechtSeite : public Einfuehrungsseite {
public:
    explicit RechtSeite(const Seitenrahmen& rahmen);
    QString ueberschrift() const;
    QString text() const;
    // Whether the badge is the magnifier (working without it) rather than the check mark.
    bool lupenabzeichen() const;
    QComboBox* heimatwahl() const { return heimat_; }
    palette::Schalter* anmeldeschalter() const { return anmelden_; }
    Hauptknopf* fertigKnopf() const { return fertig_; }
    QString hinweis() const;

private:
    void aktualisieren();
    QWidget* abzeichen_;
    QLabel* hinweis_;
    QLabel* titel_;
    QLabel* text_;
    QComboBox* heimat_;
    palette::Schalter* anmelden_;
    Hauptknopf* fertig_;
};

}  // namespace einfuehrung
