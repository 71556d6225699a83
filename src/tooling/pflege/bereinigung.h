#pragma once
// Law names of one source that hold identical wording: which name stays, which become its
// aliases, and carrying that out.

#include <cstdint>
#include <string>
#include <vector>

namespace tooling::Bereinigung {

// One decided case: `auffangname` becomes an alias of `behalten`, and its copy goes.
struct Fall {
    std::string quelle;
    std::string behalten;
    std::string auffangname;
    // Norms stored under `auffangname`.
    std::int64_t normen = 0;
    // "trägt Standangaben" or "ohne Jahreszahl".
    std::string grund;
    bool operator==(const Fall&) const = default;
};

// A group that the rules cannot decide.
struct Unklar {
    // Of the group's first member.
    std::string quelle;
    // All members' names in code order.
    std::vector<std::string> kuerzel;
    // Of the group's first member.
    std::int64_t normen = 0;
    bool operator==(const Unklar&) const = default;
};

struct Plan {
    std::vector<Fall> faelle;
    std::vector<Unklar> unklar;
};

struct Ergebnis {
    // Cases applied.
    std::int64_t aliase = 0;
    // Norm rows removed.
    std::int64_t entfernt = 0;
};

// Decides every group of laws with identical wording in the library file; reads only. Throws the
// errors of finding the groups and of opening the file.
Plan plane(const std::string& bestand);

// Applies the cases in order, each in one deferred transaction of its own: a failing case leaves
// its law as it was and ends the run, the cases before it stay applied. A name that is only
// another spelling of the kept one (same folded form) gets no alias, since lookups fold anyway;
// only the rows stored under exactly that spelling go. Throws the first error.
Ergebnis wendeAn(const std::vector<Fall>& faelle, const std::string& bestand);

}  // namespace tooling::Bereinigung
