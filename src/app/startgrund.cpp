/*
 * Turns the start arguments into one reason, testing restart, then login, then desktop search,
 * whatever order they were given in.
 */
#include "app/startgrund.h"

#include <algorithm>

namespace app {

Startgrund startgrund(const std::vector<std::string>& argumente) {
    const auto hat = [&](const char* wort) { return std::find(argumente.begin(), argumente.end(), wort) != argumente.end(); };
    if (hat(neustartArgument)) return Startgrund::neustart;
    if (hat(anmeldeobjektArgument)) return Startgrund::anmeldeobjekt;
    if (hat(desktopsucheArgument)) return Startgrund::desktopsuche;
    return Startgrund::normal;
}

}  // namespace app
