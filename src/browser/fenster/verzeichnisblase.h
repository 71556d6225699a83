#pragma once
// The sidebar panel of the narrow arrangement as a popover: a card that floats over the window
// below the button that opened it, closed by a click elsewhere or by Escape.

#include <QPointer>
#include <QWidget>
#include <functional>

namespace browser::fenster {

class Verzeichnisblase : public QWidget {
public:
    static constexpr int rand = 12;
    static constexpr double radius = 14;

    // `fenster`: the view it floats over; `geschlossen`: told whenever it goes.
    Verzeichnisblase(QWidget* fenster, std::function<void()> geschlossen);
    // The button whose clicks open and close it: a press there is no click elsewhere.
    void setAnker(QWidget* anker) { anker_ = anker; }
    // Below the anchor, its right edge under the anchor's, within the view; `hoehe` is what the
    // panel inside asks for, less when the view is shorter (down to the panel's least height).
    void platzieren(int hoehe);
    // No more reports: the view it belongs to is going.
    void abmelden() { geschlossen_ = nullptr; }

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void showEvent(QShowEvent* ereignis) override;
    void hideEvent(QHideEvent* ereignis) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    std::function<void()> geschlossen_;
    QPointer<QWidget> anker_;
};

}  // namespace browser::fenster
