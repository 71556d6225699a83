/*
 * Runs the driver inside the test process with string streams in place of the console, then
 * searches the captured text.
 */
#include "testhilfe/treiberlauf.h"

#include <sstream>

#include "tooling/treiber.h"

namespace testhilfe {

bool Treiberlauf::enthaelt(const std::string& zeile) const {
    // The newline is part of the search, so "a" does not match "ab", and an unterminated last line
    // does not count.
    const std::string gesucht = zeile + "\n";
    return aus.starts_with(gesucht) || aus.find("\n" + gesucht) != std::string::npos;
}

std::vector<std::string> Treiberlauf::zeilen() const {
    std::vector<std::string> liste;
    std::istringstream ein(aus);
    for (std::string zeile; std::getline(ein, zeile);) liste.push_back(zeile);
    return liste;
}

Treiberlauf treiberStarten(const std::vector<std::string>& argumente) {
    std::ostringstream aus, fehler;
    const int rueckgabe = tooling::treiber(argumente, aus, fehler);
    return {rueckgabe, aus.str(), fehler.str()};
}

}  // namespace testhilfe
