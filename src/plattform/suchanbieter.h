#pragma once
// The program as a provider of the desktop's search (GNOME Shell's search providers, KRunner):
// while the program runs, the desktop asks it for norms matching what the user types and hands
// back the one the user picked.

#include <functional>
#include <string>
#include <vector>

namespace plattform {

class Suchanbieter {
public:
    struct Treffer {
        std::string kennung;
        std::string name;
        std::string beschreibung;
        bool operator==(const Treffer&) const = default;
    };

    // Called on the main thread. The terms and identifiers come from outside the program.
    struct Antworten {
        // The best hits for the terms, best first.
        std::function<std::vector<Treffer>(const std::vector<std::string>& begriffe)> suchen;
        // The hits of these identifiers; unknown ones are left out.
        std::function<std::vector<Treffer>(const std::vector<std::string>& kennungen)> beschreiben;
        // The user picked this hit.
        std::function<void(const std::string& kennung)> oeffnen;
        // The user asked to go on searching in the program.
        std::function<void(const std::vector<std::string>& begriffe)> sucheZeigen;
    };

    virtual ~Suchanbieter() = default;
    // Offers the answers to the desktop until `zurueckziehen` or the end of the object; false
    // when the desktop cannot be reached or another program holds the name.
    virtual bool anbieten(Antworten antworten) = 0;
    virtual void zurueckziehen() = 0;
};

}  // namespace plattform
