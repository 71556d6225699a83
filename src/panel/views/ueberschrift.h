#pragma once
// The heading of a result entry: rich text that wraps between words, and inside a word only where
// the word is wider than the whole row, so that no part of it is ever cut off.

#include <QLabel>
#include <QTextDocument>
#include <vector>

namespace panel::views {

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

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void changeEvent(QEvent* ereignis) override;

private:
    void fuellen();
    void breiteSetzen(double breite) const;
    mutable QTextDocument dokument_;
    int wortbreite_ = 0;
};

// The header row of an entry: the heading, the buttons that follow it and those at the right
// edge, top-aligned 6 apart. When the heading's widest word does not fit beside the buttons, the
// heading takes a row of its own above them.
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
