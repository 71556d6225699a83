#pragma once
// A subcommand of the build driver: its name, its help and the function that runs it.

#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace tooling {

// The driver's exit codes.
enum Rueckgabe : int {
    fertig = 0,
    // A document failed, or a source gave no result.
    fehlgeschlagen = 1,
    // Unknown option, missing value, bad URL, missing folder, a bestand without sources.
    falscherAufruf = 2,
};

// Thrown while reading the arguments; the driver prints the text and exits with `falscherAufruf`.
class Aufruffehler : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Befehl {
    std::string name;
    // One line for the overview of `--help`.
    std::string zweck;
    // The options with their defaults, one per line, as `NAME --help` and the overview show them.
    std::string optionen;
    // Gets the arguments after the subcommand's name; returns a `Rueckgabe`.
    std::function<int(const std::vector<std::string>& argumente, std::ostream& aus, std::ostream& fehler)> ausfuehren;
};

}  // namespace tooling
