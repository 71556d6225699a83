#pragma once
// The one look of every alert the program shows: the window's paper, a bold title, the text and
// capsule buttons, no symbol of the desktop. An address in the text stays on one line, shortened
// in the middle where the line is too narrow for it.

#include <QDialog>
#include <QString>
#include <QStringList>

class QLabel;
class QPushButton;

namespace palette {

class Hinweisdialog : public QDialog {
    Q_OBJECT
public:
    // `knoepfe`: the first is the default and answers Enter, the last answers Esc.
    Hinweisdialog(const QString& titel, const QString& text, const QStringList& knoepfe, QWidget* eltern = nullptr);

    // The index of the button chosen, -1 while none was (or the window was closed).
    int gewaehlt() const { return gewaehlt_; }
    QPushButton* knopf(int index) const;
    QLabel* textfeld() const { return text_; }

    // The width of the text column.
    static constexpr int textbreite = 340;

protected:
    void paintEvent(QPaintEvent* ereignis) override;

private:
    QLabel* text_;
    QList<QPushButton*> knoepfe_;
    int gewaehlt_ = -1;
};

// The text as rich text of the column `breite` wide: every address (a word with "://" or
// beginning "mailto:") kept on one line and shortened in the middle to fit it.
QString hinweistext(const QString& text, const QFontMetrics& schrift, int breite);

}  // namespace palette
