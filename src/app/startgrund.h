#pragma once
// Why this process was started. The desktop's autostart entry starts the program with
// "--anmeldeobjekt"; the program starts itself with "--nach-freigabe-neustart" once the permission
// to read the screen takes effect only in a new process. Neither start opens a window.

#include <string>
#include <vector>

namespace app {

enum class Startgrund { normal, anmeldeobjekt, neustart };

inline constexpr const char* neustartArgument = "--nach-freigabe-neustart";
inline constexpr const char* anmeldeobjektArgument = "--anmeldeobjekt";

// The arguments after the program's name; each rule compares whole arguments, the first that
// matches wins.
Startgrund startgrund(const std::vector<std::string>& argumente);

}  // namespace app
