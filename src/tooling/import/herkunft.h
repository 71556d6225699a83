#pragma once
// Where each law of a source came from: one address per source and law in `gesetz_herkunft`.

#include <map>
#include <string>

#include "library/gesetz_importer.h"

namespace tooling {

// Law name → origin address.
using Herkunft = std::map<std::string, std::string>;

// Records every entry for the source in one deferred transaction of its own, all or nothing; an
// existing address of the same source and law is replaced. Fails with the database's error when a
// transaction is already open on the connection.
void merkeHerkunft(library::GesetzImporter& importer, const Herkunft& adressen, const std::string& quelle);

// The writes themselves, inside the caller's transaction.
void herkunftSchreiben(library::GesetzImporter& importer, const Herkunft& adressen, const std::string& quelle);

// The recorded addresses of one source. A row whose name or address is not text fails the read.
Herkunft herkunft(library::GesetzImporter& importer, const std::string& quelle);

}  // namespace tooling
