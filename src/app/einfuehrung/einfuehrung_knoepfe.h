#pragma once
// What the guide's pages share: the filled main button, the quiet link, the text styles and the
// few symbols the pages draw themselves.

#include <QAbstractButton>
#include <QLabel>
#include <QString>
#include <QStringList>
#include <QVariantAnimation>

#include "app/einfuehrung/miniaturzeichnung.h"
#include "palette/marke.h"

namespace einfuehrung {

// Pressed, a main button's label dims to 85 %; nothing else changes.
struct Primaerstil {
    static double deckkraft(bool gedrueckt) { return gedrueckt ? 0.85 : 1.0; }
};

// A filled capsule with the title; busy, it shows a spinner before the title, fills at 72 % and
// takes no clicks.
class Hauptknopf : public QAbstractButton {
public:
    explicit Hauptknopf(const QString& titel, QWidget* eltern = nullptr);
    void setTitel(const QString& titel);
    void setBeschaeftigt(bool wert);
    bool beschaeftigt() const { return beschaeftigt_; }
    double fuelldeckkraft() const { return beschaeftigt_ ? 0.72 : 1.0; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    bool hitButton(const QPoint& punkt) const override;

private:
    bool beschaeftigt_ = false;
    QVariantAnimation drehung_;
};

// A quiet text link ("Zurück", "Später", "Überspringen"); the padded rectangle takes the click.
class Nebenknopf : public QAbstractButton {
public:
    explicit Nebenknopf(const QString& titel, QWidget* eltern = nullptr);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* ereignis) override;
};

QFont einfuehrungsschrift(double punkte, QFont::Weight gewicht = QFont::Normal);
QColor einfuehrungsfarbe(const palette::Marke::Farbe& farbe, double deckkraft = 1.0);
// A heading of several lines whose lines are about equally long: it wraps at the narrowest width
// that still takes no more lines than its own, so that no line holds a word left over.
class Ueberschrift : public QLabel {
    Q_OBJECT
public:
    explicit Ueberschrift(const QString& text, QWidget* eltern = nullptr);
    // The lines as drawn at the current width.
    QStringList zeilen() const;

protected:
    void paintEvent(QPaintEvent* ereignis) override;

private:
    int zeilenBei(int breite) const;
    int ausgewogeneBreite() const;
};

// Centred, wrapping, never cut; a heading's lines balanced.
QLabel* ueberschrift(const QString& text);
QLabel* fliesstext(const QString& text);
QLabel* fussnote(const QString& text);

// The few symbols the guide draws itself.
enum class Zeichen { hakenKreis, lupeKreis, dokument, lupe };
void zeichenMalen(QPainter& maler, Zeichen zeichen, const QRectF& rahmen, const QColor& farbe);

// A symbol in a fixed square.
class Zeichenfeld : public QWidget {
public:
    Zeichenfeld(Zeichen zeichen, const QColor& farbe, int groesse, QWidget* eltern = nullptr);
    Zeichen zeichen() const { return zeichen_; }
    const QColor& farbe() const { return farbe_; }

protected:
    void paintEvent(QPaintEvent* ereignis) override;

private:
    Zeichen zeichen_;
    QColor farbe_;
};

// The success heading: a green check circle before the heading text.
QWidget* erfolgsueberschrift(const QString& text);

}  // namespace einfuehrung
