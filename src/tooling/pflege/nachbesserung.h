#pragma once
// Repair of stored norm texts: the store step's two text rules (a blank after a glued § number,
// no lone sentence number one) applied again to texts stored before the rules existed.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "library/gesetz_importer.h"

namespace tooling {

// The place of one stored norm row.
struct NormZeile {
    std::int64_t id = 0;
    std::string gesetz;
    std::string quelle;
    std::string paragraph;
};

// Told after each norm a long job has looked at: how many so far, of how many.
using Fortschritt = std::function<void(std::size_t erledigt, std::size_t gesamt)>;

// Rewrites every norm whose wording the rules change, in one deferred transaction of its own, all
// or nothing; returns how many were rewritten. Fails with the database's error when a transaction
// is already open on the connection.
std::int64_t wendeTextregelnAn(library::GesetzImporter& importer, const Fortschritt& fortschritt = {});

// The repair itself, inside the caller's transaction; adds one per rewritten norm.
void nachbesserungAusfuehren(library::GesetzImporter& importer, std::int64_t& anzahl,
                             const Fortschritt& fortschritt = {});

// Stores the new wording in the row: numbered with a fresh proof when the paragraph occurs once
// in its law, otherwise without numbers and without a proof. Runs in the caller's transaction.
void wortlautZurueckschreiben(library::GesetzImporter& importer, const std::string& neu, const NormZeile& zeile);

}  // namespace tooling
