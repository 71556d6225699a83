#pragma once
// The maintenance jobs of `ZeduviRerivodoro pflege`, each over one library file.

#include <functional>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "library/gesetz_importer.h"
#include "tooling/pflege/nachbesserung.h"

namespace tooling {

// What a job is called with: the library file and its options by name (with "--").
struct PflegeAufruf {
    std::string datei;
    std::map<std::string, std::string> optionen;
};

struct Pflegearbeit {
    std::string name;
    // One line for the help.
    std::string zweck;
    // The options after DATEI, one per line, as the help shows them.
    std::string optionen{};
    std::set<std::string, std::less<>> mitWert{};
    std::set<std::string, std::less<>> schalter{};
    // Checks the options beyond their names before the bestand is locked, so that a wrong call
    // leaves no trace there; throws `Aufruffehler`.
    std::function<void(const PflegeAufruf& aufruf)> pruefen{};
    // Results go to `aus`, progress to `fehler`; returns a `Rueckgabe`. Throws `Aufruffehler` for a
    // wrong call and anything else for a failed job.
    std::function<int(const PflegeAufruf& aufruf, std::ostream& aus, std::ostream& fehler)> ausfuehren;
};

// The source code of a `--quelle` value in the form of `--quellen`: "bund" is federal law (the
// empty code), every other jurisdiction goes by its code. Anything else throws `Aufruffehler`.
std::string pflegeQuelle(const PflegeAufruf& aufruf);

// The job's library file, opened for writing; a missing file is never created.
library::GesetzImporter pflegeBibliothek(const PflegeAufruf& aufruf);

// Writes "erledigt von gesamt" to `fehler` about every 2 s.
Fortschritt fortschrittMelden(std::ostream& fehler);

// Each job lives in a file of its own (befehl_pflege_NAME.cpp).
Pflegearbeit pflegeSatznummern();
Pflegearbeit pflegeTextregeln();
Pflegearbeit pflegeGliederungsreste();
Pflegearbeit pflegeAliase();
Pflegearbeit pflegeAufhebungen();
Pflegearbeit pflegeDoppelnamen();
Pflegearbeit pflegeNamen();

}  // namespace tooling
