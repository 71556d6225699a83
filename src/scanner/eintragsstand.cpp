/*
 * Combines what the database knows about the first entry's law with what that entry's own wording
 * says.
 */
#include "scanner/eintragsstand.h"

#include "library/gesetzes_stand.h"
#include "library/gesetzesverzeichnis.h"

namespace scanner {

Eintragsstand eintragsstand(const std::filesystem::path& dbPfad, const panel::NormEntry& erster,
                            std::string_view heute) {
    const library::GesetzesStand stand = library::Gesetzesverzeichnis::stand(dbPfad, erster.kuerzel, erster.quelle);
    // Only kennzeichnung depends on the day; weggefallen needs no database, so it can be true even
    // when no status was found.
    return {
        .standZeile = stand.standZeile(),
        .aufgehoben = stand.aufgehoben.has_value(),
        .kennzeichnung = stand.kennzeichnung(heute),
        .weggefallen = library::NormStand::istWeggefallen(erster.extraction.fullText),
    };
}

}  // namespace scanner
