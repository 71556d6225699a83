#pragma once
// A plain button of the result panel: a symbol followed by a title (which may hold line
// breaks), in its own font and colour, another colour while the pointer is over it, and
// optionally a capsule behind it.

#include <QAbstractButton>
#include <QMargins>
#include <optional>

#include "palette/marke.h"

namespace palette {

class SymbolKnopf : public QAbstractButton {
    Q_OBJECT
public:
    struct Aussehen {
        QFont schrift;
        Marke::Farbe farbe = Marke::tinteLeise;
        Marke::Farbe farbeDarueber = Marke::hervorhebung;
        bool kapsel = false;                         // filled with `hauch`, outlined with `kontur`
        std::optional<Marke::Farbe> kapselFuellung;  // replaces `hauch` when set
        bool kapselRand = true;
        QMargins polster;
        double symbolFaktor = 1.0;  // symbol size relative to the font's height
    };

    SymbolKnopf(QString symbol, QString titel, Aussehen aussehen, QWidget* eltern = nullptr);

    void setzeSymbol(const QString& symbol, const QString& titel);
    void setzeAussehen(Aussehen aussehen);
    const QString& symbolName() const { return symbol_; }
    const Aussehen& aussehen() const { return aussehen_; }
    bool darueber() const { return darueber_; }
    // The title's colour now (for tests).
    QColor titelfarbe() const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void enterEvent(QEnterEvent* ereignis) override;
    void leaveEvent(QEvent* ereignis) override;

private:
    int symbolPixel() const;
    QString symbol_;
    Aussehen aussehen_;
    bool darueber_ = false;
};

}  // namespace palette
