/*
 * A function-local static runs the folding once, even when threads call together; callers get a
 * reference to that one vector, kept until exit.
 */
#include "scanner/wichtige_gesetze.h"

#include "library/falten.h"

namespace scanner::WichtigeGesetze {

const std::vector<std::string>& gefaltet() {
    static const std::vector<std::string> liste_ = [] {
        std::vector<std::string> gefaltet;
        gefaltet.reserve(liste.size());
        for (std::string_view kuerzel : liste) gefaltet.push_back(library::falten(kuerzel));
        return gefaltet;
    }();
    return liste_;
}

}  // namespace scanner::WichtigeGesetze
