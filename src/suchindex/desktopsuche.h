#pragma once
// What the program answers the desktop's search (the providers of src/plattform): hits from our
// own index, and the user's pick handed to the program. The desktop asks on the main thread while
// the user types, also while a pass rewrites the index, so every answer only reads: a file that is
// missing, locked, damaged or without a complete registration gives no hits at once, and is left
// as it is for the pass to mend.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "plattform/suchanbieter.h"
#include "suchindex/eintrag.h"

namespace suchindex {

class Desktopsuche {
public:
    struct Aktionen {
        // The user picked the hit with this identifier.
        std::function<void(const std::string& kennung)> oeffnen;
        // The user asked to go on searching in the program.
        std::function<void(const std::vector<std::string>& begriffe)> sucheZeigen;
    };

    // What one answer found of the index file.
    enum class Befund {
        beantwortet,     // read from the last complete registration
        keinIndex,       // no file (yet)
        gesperrt,        // another connection holds it locked
        unvollstaendig,  // no registration completed (or not even begun), or the norms were removed
        unlesbar,        // damaged; reported on standard error
    };
    struct Antwort {
        Befund befund = Befund::keinIndex;
        std::vector<Eintrag> eintraege;
    };

    Desktopsuche(std::filesystem::path index, Aktionen aktionen);

    // The best hits for the terms (`Indexdatei::suchen`).
    Antwort suchen(const std::vector<std::string>& begriffe) const;
    // The hits of these identifiers (`Indexdatei::nachKennungen`).
    Antwort beschreiben(const std::vector<std::string>& kennungen) const;

    // The answers for a provider, each holding a copy of this object. No exception leaves them.
    // The identifiers of the last hits they gave out are described from those hits, also while
    // the file is locked.
    plattform::Suchanbieter::Antworten antworten() const;

private:
    template <typename Frage>
    Antwort lesen(Frage&& frage) const;

    std::filesystem::path index_;
    Aktionen aktionen_;
};

}  // namespace suchindex
