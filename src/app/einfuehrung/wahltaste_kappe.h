#pragma once
// The Alt key as a key cap that goes down while the user holds the real key, and wears a green
// edge once a lookup has succeeded.

#include <QColor>
#include <QWidget>

class QVariantAnimation;

namespace einfuehrung {

class WahltasteKappe : public QWidget {
    Q_OBJECT
public:
    // What the cap shows at a moment.
    struct Aussehen {
        QColor rand;
        double randBreite = 1.2;
        QColor schrift;
        double skala = 1;
        double versatz = 0;  // downwards
        double halo = 0;     // the opacity of the ring around a held cap
    };

    WahltasteKappe(bool gedrueckt, bool geschafft, bool reduceMotion, QWidget* eltern = nullptr);

    void setGedrueckt(bool gedrueckt);
    void setGeschafft(bool geschafft);
    void setReduceMotion(bool reduceMotion);
    bool gedrueckt() const { return gedrueckt_; }

    Aussehen aussehen() const;
    bool bewegt() const;

protected:
    void paintEvent(QPaintEvent* ereignis) override;

private:
    void zugaenglichkeitSetzen();

    bool gedrueckt_;
    bool geschafft_;
    bool reduceMotion_;
    QVariantAnimation* druck_;
};

}  // namespace einfuehrung
