/*
 * Builds IN lists sized at run time and deletes one source's matching rows through them.
 */
#include "library/in_liste.h"

namespace library {

std::string platzhalter(std::size_t n) {
    std::string liste;
    for (std::size_t i = 0; i < n; ++i) liste += i ? ", ?" : "?";
    return liste;
}

std::int64_t zeilenLoeschen(SQLite::Database& db, std::string_view tabelle, const std::string& quelle,
                            const std::vector<std::string>& werte, std::string_view spalte) {
    // With no values the list becomes "IN ()", which SQLite accepts and which matches no row.
    SQLite::Statement loeschen(db, "DELETE FROM \"" + std::string(tabelle) + "\" WHERE quelle = ? AND " +
                                       std::string(spalte) + " IN (" + platzhalter(werte.size()) + ")");
    int stelle = 1;
    loeschen.bind(stelle++, quelle);
    // The source took parameter 1, so two values fill 2 and 3.
    for (const auto& wert : werte) loeschen.bind(stelle++, wert);
    return loeschen.exec();
}

}  // namespace library
