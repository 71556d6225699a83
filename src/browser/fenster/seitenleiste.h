#pragma once
// What the sidebar panel shows, chosen by what the reader is doing (first that applies): the
// recently used laws while asked for, the hits of the word search, the laws matching the
// abbreviation typed into the citation field, else the open law's table of contents with its
// filter field. Each mode is a
// page of its own; the contents page and its filter text stay while another mode shows.

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedLayout>
#include <functional>
#include <optional>
#include <string>

#include "browser/gesetzes_model.h"

namespace browser::fenster {

class Verzeichnisbaum;

// A vertical scroll view over rows that are replaced whole; old rows leave the widget tree at
// once, so a row may replace the list from within its own click.
class Zeilenliste : public QScrollArea {
public:
    Zeilenliste(int zeilenAbstand, QWidget* eltern = nullptr);
    void fuellen(const std::vector<QWidget*>& zeilen);
    std::vector<QWidget*> zeilen() const;

private:
    int zeilenAbstand_;
};

class Seitenleiste : public QWidget {
    Q_OBJECT
public:
    enum class Modus { suche, vorschlaege, verlauf, inhalt };

    // `sucheAufheben`: the root view's clearing of the word search, shared with its field.
    Seitenleiste(GesetzesModel& model, std::function<void()> sucheAufheben, QWidget* eltern = nullptr);

    Modus modus() const { return modus_; }
    static Modus modusFuer(const GesetzesModel& model);
    QWidget* seite(Modus modus) const;
    // The current page's header: its title and the element on the right.
    QLabel* titel() const;
    QWidget* kopfRechts() const;
    // The rows of the current page's list(s), top to bottom.
    std::vector<QWidget*> zeilen() const;
    Verzeichnisbaum* verzeichnisbaum() const { return baum_; }
    QLineEdit* filterFeld() const { return filter_; }
    QLabel* hinweis() const { return hinweis_; }
    QWidget* verlaufLeer() const { return verlaufLeer_; }
    QLabel* heuteGelesenTitel() const { return heuteTitel_; }

signals:
    // A row of a list was chosen (the popover closes on it).
    void gewaehlt();

private:
    void modusWaehlen();
    void trefferNeu();
    void trefferMarkieren();
    void vorschlaegeNeu();
    void verlaufNeu();
    void inhaltKopfNeu();

    GesetzesModel& model_;
    std::function<void()> sucheAufheben_;
    Modus modus_ = Modus::inhalt;
    QStackedLayout* seiten_;
    // Word search.
    QWidget* suchSeite_;
    QLabel* suchTitel_;
    QPushButton* inhaltsverzeichnis_;
    Zeilenliste* trefferListe_;
    std::optional<std::string> markierterParagraph_;
    // Suggested laws.
    QWidget* vorschlagSeite_;
    QLabel* vorschlagTitel_;
    QLabel* vorschlagAnzahl_;
    Zeilenliste* vorschlagListe_;
    // Recent laws.
    QWidget* verlaufSeite_;
    QLabel* verlaufTitel_;
    QPushButton* leeren_;
    Zeilenliste* verlaufListe_;
    QWidget* verlaufLeer_;
    QLabel* heuteTitel_;
    QWidget* heuteZeilen_;
    // Table of contents.
    QWidget* inhaltSeite_;
    QLabel* inhaltTitel_;
    QLabel* normAnzahl_;
    QLabel* hinweis_;
    QLineEdit* filter_;
    Verzeichnisbaum* baum_;
};

}  // namespace browser::fenster
