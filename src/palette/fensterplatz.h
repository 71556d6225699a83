#pragma once
// Where a titled window opens: centred on the screen that holds the pointer, measured by its frame;
// one larger than the screen starts at its top left, so that its title bar can be reached.
// The window manager's frame is known only after the window is mapped, so the window is placed once
// as it shows and once more when its frame arrives, before the user could have moved it.

class QWidget;

namespace palette {

enum class Mitte {
    einmal,         // on the first opening; later openings keep the place the user left it at
    jedesOeffnen,   // every time it opens from hidden
};

// Installs the placement on `fenster` (a top-level widget); it lives as long as the window.
void mittigOeffnen(QWidget& fenster, Mitte wann = Mitte::einmal);

}  // namespace palette
