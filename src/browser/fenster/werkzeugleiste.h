#pragma once
// The law browser's toolbar: back and forward, the law header, the citation field with its hint
// line, the quick-switch chips and the word search; one row when wide, two or three rows when
// narrow, where a button also opens the sidebar panel as a popover.

#include <QAbstractButton>
#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <functional>

#include "browser/fenster/aussehen.h"
#include "browser/gesetzes_model.h"

namespace browser::fenster {

class GesetzKopf;

// One law to switch to: its short name, after a link symbol when it is often opened together with
// the open law.
class Schnellwahlchip : public QAbstractButton {
    Q_OBJECT
public:
    Schnellwahlchip(const QString& text, bool gemeinsam, QWidget* eltern = nullptr);
    bool gemeinsam() const { return gemeinsam_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* ereignis) override;

private:
    bool gemeinsam_;
};

// The chips of the first six targets, fitted by hand: on every width the first of 6, 5 … 1 chips
// whose row fits, else none. Chips are dropped from the end, never wrapped or scrolled.
class SchnellwahlLeiste : public QWidget {
    Q_OBJECT
public:
    static constexpr int chipAbstand = 6;
    static constexpr int hoechstens = 6;
    explicit SchnellwahlLeiste(GesetzesModel& model, QWidget* eltern = nullptr);
    std::vector<Schnellwahlchip*> chips() const { return chips_; }
    int gezeigt() const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* ereignis) override;

private:
    void neu();
    void einpassen();

    GesetzesModel& model_;
    std::vector<Schnellwahlchip*> chips_;
};

class Werkzeugleiste : public QWidget {
    Q_OBJECT
public:
    Werkzeugleiste(GesetzesModel& model, GesetzKopf* kopf, QWidget* zitatKapsel, QWidget* wortsuchKapsel,
                   std::function<void()> verzeichnisUmschalten, QWidget* eltern = nullptr);

    void setSchmal(bool schmal);
    bool schmal() const { return schmal_; }
    // The table-of-contents button's title.
    static QString verzeichnisTitel(const GesetzesModel& model);

    QToolButton* zurueckKnopf() const { return zurueck_; }
    QToolButton* vorwaertsKnopf() const { return vorwaerts_; }
    SchnellwahlLeiste* schnellwahlLeiste() const { return schnellwahl_; }
    QWidget* hinweiszeile() const { return hinweiszeile_; }
    Einzeiler* hinweisText() const { return hinweisText_; }
    QPushButton* imTextSuchen() const { return imTextSuchen_; }
    QPushButton* verzeichnisKnopf() const { return verzeichnisKnopf_; }
    // Rows in use: 1 when wide, 2 or 3 when narrow.
    int reihen() const;

private:
    void anordnen();
    void navigationNeu();
    void hinweisNeu();

    GesetzesModel& model_;
    bool schmal_ = false;
    GesetzKopf* kopf_;
    QWidget* zitatKapsel_;
    QWidget* wortsuchKapsel_;
    Flaeche* navigation_;
    QToolButton* zurueck_;
    QToolButton* vorwaerts_;
    QWidget* hinweiszeile_;
    Einzeiler* hinweisText_;
    QPushButton* imTextSuchen_;
    SchnellwahlLeiste* schnellwahl_;
    QPushButton* verzeichnisKnopf_;
    QVBoxLayout* spalte_;
    QHBoxLayout* reihe1_;
    QHBoxLayout* reihe2_;
    QHBoxLayout* reihe3_;
};

}  // namespace browser::fenster
