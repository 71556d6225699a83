#pragma once
// The program's own full-colour icon, compiled into the program so that a build tree shows it
// too; the same drawing is installed into the desktop's icon theme as "de.tessaluma.Tessaluma".
// The tray keeps its symbolic icons.

#include <QIcon>

namespace app {

// The program's name on the desktop: its entry, its icon in the theme, its name on the session bus.
inline constexpr const char* programmkennung = "de.tessaluma.Tessaluma";

QIcon programmsymbol();

}  // namespace app
