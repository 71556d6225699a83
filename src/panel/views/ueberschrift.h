#pragma once
// The heading of a result entry: rich text that wraps between words, and inside a word only where
// the word is wider than the whole row, so that no part of it is ever cut off.

#include <QLabel>
#include <QTextDocument>
#include <string>
#include <vector>

namespace panel::views {

// The heading of an entry as rich text: the label bold at 14, then the title after a dash at 13
// in the quiet ink. The label ("§ 242 StGB", "Anlage 1 GmbHG") never breaks inside, nor does a
// paragraph sign part from its number in the title.
QString ueberschriftText(const std::string& label, const std::string& titel);

class Ueberschrift : public QLabel {
    Q_OBJECT
public:
    explicit Ueberschrift(const QString& html, QWidget* eltern = nullptr);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int breite) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // The width of its widest word: below it the heading would break inside a word.
    int wortbreite() const { return wortbreite_; }
    // How many lines the characters [von, bis) of the heading's plain text take at `breite`.
    int zeilenVon(int von, int bis, int breite) const;
    // The width of the whole heading on one line.
    int idealbreite() const { return idealbreite_; }

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void changeEvent(QEvent* ereignis) override;

private:
    void fuellen();
    void breiteSetzen(double breite) const;
    mutable QTextDocument dokument_;
    int wortbreite_ = 0;
    int idealbreite_ = 0;
};

// The header row of an entry: the heading, the buttons that follow it and those at the right
// edge, top-aligned 6 apart. When the whole heading does not fit on one line beside the buttons,
// it takes a full-width row of its own above them: one rule for every entry, so that a heading
// is never squeezed into a narrow column beside the buttons.
class Kopfzeile : public QWidget {
    Q_OBJECT
public:
    Kopfzeile(Ueberschrift* titel, std::vector<QWidget*> nebenTitel, std::vector<QWidget*> amRand,
              QWidget* eltern = nullptr);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int breite) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // Whether the heading stands beside the buttons at this width.
    bool nebeneinander(int breite) const;

protected:
    void resizeEvent(QResizeEvent* ereignis) override;

private:
    std::vector<QRect> plaetze(int breite) const;
    Ueberschrift* titel_;
    std::vector<QWidget*> nebenTitel_;
    std::vector<QWidget*> amRand_;
};

}  // namespace panel::views
