#pragma once
// A citation whose law the parser only guessed ("siehe § 12") is tried in the laws of the library
// one after another, the most important laws first; the first six laws that hold such a norm are
// its hits.

#include "library/gesetz_importer.h"
#include "zitat/norm_reference.h"

#include <cstddef>
#include <string>
#include <vector>

namespace scanner {

struct Gesetzkandidat {
    std::string kurz;
    std::string gefaltet;
    bool operator==(const Gesetzkandidat&) const = default;
};

inline constexpr std::size_t hoechstensKandidaten = 6;

// The laws of the library (in the order given) ranked for guessed citations: the important laws
// in their order of importance, then all others in the given order. Reads nothing but its
// argument, so it may run on any thread.
std::vector<Gesetzkandidat> kandidatenListe(const std::vector<library::GesetzImporter::GesetzMitAnzahl>& gesetze);

// The citation with its law replaced by each law that holds the norm under the cited kind of
// designation, at most six, in trying order: the laws whose folded name equals the folded guessed
// law first, then the others, each part in ranked order.
std::vector<zitat::NormReference> kandidatenTreffer(library::GesetzImporter& importer, const zitat::NormReference& ref,
                                                    const std::vector<Gesetzkandidat>& rangliste);

// The same hits, found by one full lookup per law. Much slower on a large library; kept as the
// measure the fast search is checked against.
std::vector<zitat::NormReference> kandidatenTrefferEinzeln(library::GesetzImporter& importer,
                                                           const zitat::NormReference& ref,
                                                           const std::vector<Gesetzkandidat>& rangliste);

}  // namespace scanner
