#pragma once
// A norm's styled wording, typeset: plain prose as one text, otherwise its pieces one below
// the other — prose, enumerations with hanging markers, tables, a centred signature block.
// The view sets no font and no colour of its own: it takes the font and palette it is given,
// and the wording's own styles are drawn as they are. Whether its texts are selectable and their
// line spacing hold for every text field in it.
//
// A long wording is set in units from the top (see satzeinheiten.h): asked for its height at a
// width, the view sets units until they fill a screen, and stands in for the rest by its bytes
// at the density of what is set. Once drawn, it sets the next units when what is drawn comes near
// the end of what is set, and the rest a little at a time while the program is idle. Units are only
// ever added at the end, so that what is set never moves: the view only grows or shrinks below.

#include <QTimer>
#include <QUrl>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "normtext/stiltext.h"
#include "normtext/views/satzbausteine.h"
#include "normtext/views/satzeinheiten.h"

namespace normtext::views {

class Feldkette;

class NormsatzAnsicht : public Stapel {
    Q_OBJECT
public:
    explicit NormsatzAnsicht(QWidget* eltern = nullptr);
    explicit NormsatzAnsicht(const StilText& satz, QWidget* eltern = nullptr);
    // With the pieces `Normsatz::stuecke(satz)` gives, made beforehand.
    NormsatzAnsicht(const StilText& satz, std::vector<Normsatz::Stueck> stuecke, QWidget* eltern = nullptr);

    void setSatz(const StilText& satz);
    void setSatz(const StilText& satz, std::vector<Normsatz::Stueck> stuecke);
    const StilText& satz() const { return satz_; }
    void setMarkierbar(bool markierbar);
    // Extra space between lines inside each text, in pixels.
    void setZeilenabstand(double abstand);

    // The units of the wording, and how many of them are set.
    const std::vector<Satzeinheit>& einheiten() const { return einheiten_; }
    std::size_t gesetzteEinheiten() const { return gesetzt_; }
    bool ganzGesetzt() const { return gesetzt_ == einheiten_.size(); }
    // Sets the units up to and including the first that holds a run of matching style; false
    // when none does.
    bool setzenBis(const std::function<bool(const Stil&)>& passt);
    void ganzSetzen();

    Groesse setzgroesse(std::optional<double> breite) const override;

    // How much a view sets before it is shown: the height of the tallest screen.
    static double vorlaufhoehe();

signals:
    void linkAngeklickt(const QUrl& ziel);

protected:
    bool event(QEvent* ereignis) override;
    void paintEvent(QPaintEvent* ereignis) override;

private:
    void felderEinstellen();
    void felderEinstellen(QWidget* einheit);
    // Sets the next unit; it takes its place at once.
    void naechsteSetzen();
    QWidget* einheitBauen(const Satzeinheit& e);
    double abstandVor(const Satzeinheit& e) const;
    // The height of what is set, at a width.
    double gesetzteHoehe(double breite) const;
    void weiterSetzen();
    void spaeterWeiter();

    StilText satz_;
    std::vector<Normsatz::Stueck> stuecke_;
    std::vector<Satzeinheit> einheiten_;
    std::size_t gesetzt_ = 0;
    std::size_t gesetzteBytes_ = 0;
    std::size_t alleBytes_ = 0;
    // The first part of each cut piece, whose columns the later parts keep.
    std::map<std::size_t, QWidget*> erstesTeil_;
    // The parts of each cut prose piece, which select as one.
    std::map<std::size_t, std::shared_ptr<Feldkette>> ketten_;
    // Measured heights of what is set, per width; dropped when anything in it changes.
    mutable std::map<double, double> gesetzteHoehen_;
    // How far down drawing reached: set at least that far.
    double gezeichnetBis_ = 0;
    QTimer weiter_;
    bool markierbar_ = false;
    double zeilenabstand_ = 0;
};

}  // namespace normtext::views
