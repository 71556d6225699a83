#pragma once
// The finding "Selbst befristet": laws the library still holds although their own wording, a
// repeal note or a status formula names an end that has passed, or whose repeal is documented.

#include <SQLiteCpp/SQLiteCpp.h>

#include <string>
#include <utility>
#include <vector>

#include "tooling/pruefung/befund.h"

namespace tooling::Bestandspruefung {

// `heute` is today as "yyyy-MM-dd". Never throws: a missing table counts as nothing found, any
// other database failure makes the finding "nicht lesbar: " + the database's message.
Befund selbstBefristetePruefen(SQLite::Database& db, const std::string& heute);

// "AbcV (bis 2019-12-31)" for a key with a date, "AbcV (aufgehoben, belegt)" for one without.
std::string befristungBeschreiben(const std::string& schluessel, const std::string& datum);

// A law's status rows (type, comment) name a repeal that has taken effect by `heute`. With
// `endeAngegeben` the caller already knows the law's end, and the answer is no.
bool aufgehobenLautVermerk(const std::string& quelle, const std::string& gesetz,
                           const std::vector<std::pair<std::string, std::string>>& stand, bool endeAngegeben,
                           const std::string& heute);

}  // namespace tooling::Bestandspruefung
