#pragma once
// Fonts and surfaces of the law browser's views. A size in points is one device-independent pixel,
// so that text keeps its proportion to the window's fixed widths under any screen resolution.

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <string>
#include <utility>
#include <vector>

#include "palette/marke.h"

class QPainter;
class QLabel;
class QLineEdit;
class QPushButton;

namespace browser::fenster {

QFont schrift(double punkte, QFont::Weight gewicht = QFont::Normal);
QFont serif(double punkte, QFont::Weight gewicht = QFont::Normal);
QColor farbe(const palette::Marke::Farbe& farbe, double deckkraft = 1.0);
// The library's UTF-8 text as Qt shows it.
inline QString q(const std::string& s) {
    return QString::fromStdString(s);
}

// Glass: the card colour, translucent, with the outline colour drawn inside the edge.
void glasZeichnen(QPainter& maler, const QRectF& rechteck, double radius);
// A card: the card colour, the paper grain over it, and the outline inside the edge.
void karteZeichnen(QPainter& maler, const QRectF& rechteck, double radius);
// The soft shadow below a card, `radius` as wide as the card's corners ask for.
void schattenSetzen(QWidget* widget, double radius);

// A label showing a symbol by its system name, tinted.
QLabel* symbolBeschriftung(const QString& name, const palette::Marke::Farbe& tinte, int pixel);
// A label of one font and colour.
QLabel* beschriftung(const QString& text, const QFont& schrift, const palette::Marke::Farbe& tinte);

// A text field without frame or fill of its own, in one font, with the quiet placeholder colour.
void schlichteEingabe(QLineEdit* eingabe, const QFont& schrift, const palette::Marke::Farbe& tinte);
// A text button without chrome, in the accent colour.
QPushButton* textKnopf(const QString& text, double punkte);

// A widget that paints glass or a card behind its children.
class Flaeche : public QWidget {
public:
    enum class Art { glas, karte };
    Flaeche(Art art, double radius, QWidget* eltern = nullptr);

protected:
    void paintEvent(QPaintEvent* ereignis) override;

private:
    Art art_;
    double radius_;
};

// The faint fill of input capsules and chips, edged inside with the outline colour when asked for.
void feldkapselZeichnen(QPainter& maler, const QRectF& rechteck, double radius, bool umrandet);

// A faint rounded fill behind input capsules and chips, edged inside with the outline colour when
// asked for.
class Feldkapsel : public QWidget {
public:
    Feldkapsel(double radius, bool umrandet, QWidget* eltern = nullptr);

protected:
    void paintEvent(QPaintEvent* ereignis) override;

private:
    double radius_;
    bool umrandet_;
};

// One line of text cut off where the width ends; it asks for its whole text but makes do with less.
class Einzeiler : public QWidget {
public:
    Einzeiler(const QFont& schrift, const palette::Marke::Farbe& tinte, Qt::TextElideMode kuerzen,
              QWidget* eltern = nullptr);
    void setText(const QString& text);
    const QString& text() const { return text_; }
    void setKuerzen(Qt::TextElideMode kuerzen);
    // What the current width shows; a line with shorter forms of its own text shows one of those.
    virtual QString gezeigt() const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void changeEvent(QEvent* ereignis) override;

private:
    QString text_;
    palette::Marke::Farbe tinte_;
    Qt::TextElideMode kuerzen_;
    // Layouts ask for the size hint many times per pass; shaping the text once is enough.
    mutable int vorschub_ = -1;
};

// Text wrapped within the width to at most a few lines, the last one cut at its end; as tall as
// the lines the width gives it. A marked term is shown: the text then begins at a word shortly
// before the term's first occurrence, so that it stands on the first line, and every occurrence
// is set in the accent colours.
class Mehrzeiler : public QWidget {
public:
    Mehrzeiler(const QFont& schrift, const QColor& tinte, int hoechstensZeilen, QWidget* eltern = nullptr);
    void setText(const QString& text);
    const QString& text() const { return text_; }
    // Blanks around the term do not count; a term of fewer than two characters marks nothing.
    void setMarke(const QString& begriff);
    // The lines the width shows, the last one as cut.
    QStringList zeilen(int breite) const;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int breite) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void changeEvent(QEvent* ereignis) override;

private:
    void vergessen();
    // The text as the width shows it: from a word before the first occurrence of the mark when the
    // text's own start would push that occurrence off the first line.
    QString abMarke(int breite) const;
    void zeileZeichnen(QPainter& maler, const QString& zeile, int y, int hoehe) const;

    QString text_;
    QString marke_;
    QColor tinte_;
    int hoechstens_;
    // A layout pass asks for the height at the same few widths again and again, each answer a
    // shaping of the whole text; the lines of the last widths asked for are kept until the text
    // or the font changes.
    mutable std::vector<std::pair<int, QStringList>> umbrueche_;
    mutable int vorschub_ = -1;
};

}  // namespace browser::fenster
