/*
 * Hashes norms one at a time while counting them.
 */
#include "tooling/import/abdruck.h"

namespace tooling::Bestandspruefung {

void Abdruck::nimm(std::string_view paragraph, std::string_view titel, std::string_view inhalt) {
    static constexpr char trenner = 0x1F;
    // The separator follows the wording too, so an empty field still leaves a trace and the next
    // norm starts clearly apart.
    for (std::string_view text : {paragraph, titel, inhalt}) {
        streuung_.aktualisieren(text);
        streuung_.aktualisieren(&trenner, 1);
    }
    ++normen_;
}

std::string Abdruck::wert() const {
    basis::Sha256 kopie(streuung_);
    return kopie.hex();
}

}  // namespace tooling::Bestandspruefung
