/*
 * Gives GoogleTest a PrintTo overload for three record types, so a failed comparison shows field
 * values instead of raw bytes. The overloads stay in the records' namespace because GoogleTest
 * finds them by argument-dependent lookup.
 */
#pragma once
// Readable failure messages for the reader's records.

#include <ostream>

#include "tooling/portal/parsed_norm.h"

namespace tooling {

inline void PrintTo(const ParsedNorm& n, std::ostream* os) {
    *os << "ParsedNorm{\"" << n.gesetzLang << "\", \"" << n.paragraph << "\", \"" << n.titel << "\", \"" << n.inhalt
        << "\"}";
}

inline void PrintTo(const ParsedGliederung& g, std::ostream* os) {
    *os << "ParsedGliederung{\"" << g.art << "\", " << g.stufe << ", \"" << g.kennzahl << "\", \"" << g.bez << "\", \""
        << g.titel << "\", \"" << g.bezeichnung << "\", \"" << g.paragraph << "\"}";
}

inline void PrintTo(const Standangabe& s, std::ostream* os) {
    *os << "Standangabe{\"" << s.typ << "\", \"" << s.kommentar << "\"}";
}

}  // namespace tooling
