#pragma once
// The floating hint card below the settings window: kept above other windows, never focused,
// shown without activating the program, and transparent for the mouse, so clicks reach the
// window underneath.

#include <QWidget>
#include <cstdint>

namespace einfuehrung {

class FreigabetafelAnsicht;

class Freigabetafel : public QWidget {
    Q_OBJECT
public:
    Freigabetafel();

    // The number the desktop's window list gives the card.
    std::uint64_t fensternummer();
    // Shows the card without activating the program.
    void zeigen();

private:
    FreigabetafelAnsicht* ansicht_;
};

}  // namespace einfuehrung
