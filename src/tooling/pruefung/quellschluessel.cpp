/*
 * Joins both parts without escaping, so cutting at the first U+0001 gives back the source code.
 */
#include "tooling/pruefung/quellschluessel.h"

namespace tooling {

std::string quellschluessel(std::string_view quelle, std::string_view gesetz) {
    std::string schluessel;
    schluessel.reserve(quelle.size() + 1 + gesetz.size());
    schluessel.append(quelle).append(1, '\x01').append(gesetz);
    return schluessel;
}

}  // namespace tooling
