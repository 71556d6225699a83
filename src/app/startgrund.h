#pragma once
// Why this process was started. The desktop's autostart entry starts the program with
// "--anmeldeobjekt"; the program starts itself with "--nach-freigabe-neustart" once the permission
// to read the screen takes effect only in a new process; the session bus starts it with
// "--desktopsuche" when the desktop's search asks for norms while the program is not running.
// None of these starts opens a window.

#include <string>
#include <vector>

namespace app {

enum class Startgrund { normal, anmeldeobjekt, neustart, desktopsuche };

inline constexpr const char* neustartArgument = "--nach-freigabe-neustart";
inline constexpr const char* anmeldeobjektArgument = "--anmeldeobjekt";
// Named by the D-Bus service file the program installs.
inline constexpr const char* desktopsucheArgument = "--desktopsuche";

// The arguments after the program's name; each rule compares whole arguments, the first that
// matches wins.
Startgrund startgrund(const std::vector<std::string>& argumente);

}  // namespace app
