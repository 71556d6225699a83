#pragma once
// One run of the build tooling's driver as its command line would start it, with what it printed
// on either stream.

#include <string>
#include <vector>

namespace testhilfe {

struct Treiberlauf {
    int rueckgabe = 0;
    std::string aus;
    std::string fehler;

    // Whether `zeile` stands as a whole line in the standard output.
    bool enthaelt(const std::string& zeile) const;
    // The standard output's lines.
    std::vector<std::string> zeilen() const;
};

// `argumente` without the program name: {"bauen", "--quellen", "bund", …}.
Treiberlauf treiberStarten(const std::vector<std::string>& argumente);

}  // namespace testhilfe
