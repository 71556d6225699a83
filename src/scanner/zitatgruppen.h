#pragma once
// The citations of one read gathered by the norm they cite: "§ 823 Abs. 1 BGB" and
// "§ 823 Abs. 2 S. 1 BGB" become one result whose cited paragraphs are (1) and (2).

#include "zitat/norm_reference.h"

#include <string>
#include <vector>

namespace scanner {

struct Zitatgruppe {
    // The most specific citation of the norm; of equally specific ones the first.
    zitat::NormReference vertreter;
    // Every sub-paragraph cited for the norm, as written, in the order first met.
    std::vector<std::string> absaetze;
};

// How much of a norm a citation pins down: sub-paragraph 4, sub-sub-paragraph 3, sentence 3,
// variant 2, alternative 2, number 1, letter 1; half-sentences and "ff." count nothing.
int spezifitaet(const zitat::NormReference& ref);

// One group per law, kind (§ or Art.) and designation, in the order the norms are first cited.
std::vector<Zitatgruppe> nachGesetzGruppieren(const std::vector<zitat::NormReference>& zitate);

}  // namespace scanner
