#pragma once
// The laws the user has been reading, newest first, across launches: the law browser's history
// (with the paragraph last read) and the laws the magnifier showed today. Several owners keep their
// own value over the same stored data; each stored list has a single writer.

#include <optional>
#include <string>
#include <vector>

#include "basis/datum.h"
#include "basis/vorgaben.h"

namespace library {

// The user defaults key of the history that the law browser and the magnifier share.
inline const std::string verlaufSchluessel = "TessalumaVerlauf";

class Verlauf {
public:
    struct Eintrag {
        std::string gesetz;
        std::string quelle;
        std::string paragraph;
        std::string bezeichnung;
        std::string gesetzLang;
        std::string titel;
        basis::Zeitpunkt zuletzt{};

        // Source code, "|", law: federal law (empty source) begins with the bar.
        std::string id() const { return quelle + "|" + gesetz; }
        // `bezeichnung` without the law it often repeats: a magnifier lookup records the panel's
        // label ("§ 823 BGB", for Land law with the Land's suffix, "§ 5 PolG NRW"), the law
        // browser the outline's ("§ 823"). Empty when it names only the law.
        std::string stelle() const;
        bool operator==(const Eintrag&) const = default;
    };

    // Loads both lists; limits below 1 act as 1. `jetzt` decides which entries belong to today.
    Verlauf(basis::Benutzervorgaben& speicher, std::string schluessel, int grenze, int tagesGrenze,
            basis::Zeitpunkt jetzt = std::chrono::system_clock::now());

    void hinzufuegen(Eintrag neu);
    void speichern();
    void stelleMerken(const std::string& gesetz, const std::string& quelle, const std::string& paragraph,
                      const std::string& bezeichnung, const std::string& titel,
                      basis::Zeitpunkt jetzt = std::chrono::system_clock::now());
    void heuteVermerken(Eintrag neu, basis::Zeitpunkt jetzt);
    void heuteSpeichern();
    void heuteLaden(basis::Zeitpunkt jetzt);

    int grenze() const { return grenze_; }
    int tagesGrenze() const { return tagesGrenze_; }

    std::vector<Eintrag> eintraege;
    std::vector<Eintrag> heuteGelesen;

private:
    std::string heuteSchluessel() const { return schluessel_ + "HeuteGelesen"; }

    basis::Benutzervorgaben* speicher_;
    std::string schluessel_;
    int grenze_;
    int tagesGrenze_;
};

// The stored form: compact UTF-8 JSON, an array of objects with exactly the seven members, "zuletzt"
// in seconds since 2001-01-01 00:00:00 UTC. Reading yields nothing unless the whole array decodes.
basis::Bytes verlaufKodieren(const std::vector<Verlauf::Eintrag>& liste);
std::optional<std::vector<Verlauf::Eintrag>> verlaufDekodieren(const basis::Bytes& daten);

}  // namespace library
