#pragma once
// Light or dark appearance. The desktop offers no colour-scheme setting that Qt reads here, so
// the appearance follows the window colour of the palette in use.

#include <QObject>
#include <QPalette>

namespace palette {

enum class Erscheinung { hell, dunkel };

// Dark when the palette's window colour has a lightness below one half.
Erscheinung erscheinungVon(const QPalette& palette);
// The appearance of the application palette.
Erscheinung aktuelleErscheinung();

// Reports when a change of the application palette changes the appearance.
class ErscheinungsWaechter : public QObject {
    Q_OBJECT
public:
    explicit ErscheinungsWaechter(QObject* eltern = nullptr);
    Erscheinung erscheinung() const { return erscheinung_; }

signals:
    void erscheinungGeaendert(palette::Erscheinung erscheinung);

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    Erscheinung erscheinung_;
};

}  // namespace palette
