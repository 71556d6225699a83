/*
 * Builds the word lists by which citations' designators are recognised. The table is filled from
 * literal forms, each stored as lower-case UTF-32 with a flag for a final letter, and later calls
 * return the same object.
 */
#include "citations/schluesselwoerter.h"

#include "basis/text.h"
#include "basis/zeichenklasse.h"

namespace citations {

std::vector<Keyword> Keyword::liste(std::initializer_list<std::string_view> formen) {
    std::vector<Keyword> woerter;
    woerter.reserve(formen.size());
    for (std::string_view form : formen) {
        const std::u32string zeichen = basis::zuUtf32(form);
        // The flag comes from the form as written: true for "Abs", false for "Abs.", whose last
        // character is a full stop. The empty check keeps back() off an empty string.
        woerter.push_back(Keyword{basis::zuUtf32(basis::klein(form)), !zeichen.empty() && basis::istBuchstabe(zeichen.back())});
    }
    return woerter;
}

const Schluesselwoerter& schluesselwoerter() {
    // Where one form begins another, the longer stands first, since the first match wins: "Nrn."
    // before "Nrn", "EGKS" before "EG", "Euratom" before "EU". With "Abs" ahead of "Abs.", the
    // full stop would stay unread.
    static const Schluesselwoerter woerter{
        .absatzWoerter = Keyword::liste({"Absatz", "Abs.", "Abs"}),
        .unterabsatzWoerter = Keyword::liste({"Unterabsatz", "UAbs.", "UAbs"}),
        .satzWoerter = Keyword::liste({"Satz", "S."}),
        .halbsatzWoerter = Keyword::liste({"Halbsatz", "Halbs.", "Hs."}),
        .nummerWoerter = Keyword::liste({"Nummern", "Nummer", "Nrn.", "Nrn", "Nr.", "Ziffern", "Ziffer", "Ziff."}),
        .nummernMehrzahlWoerter = Keyword::liste({"Nummern", "Nrn.", "Nrn", "Ziffern"}),
        .nummernListenWoerter = Keyword::liste({"und", "oder", "noch", "sowie"}),
        .varianteWoerter = Keyword::liste({"Variante", "Var."}),
        .varianteOrdinalWoerter = Keyword::liste({"Variante", "Var.", "Fall"}),
        .alternativeWoerter = Keyword::liste({"Alternative", "Alt."}),
        .buchstabeWoerter = Keyword::liste({"Buchstabe", "Buchst.", "lit."}),
        .folgeWoerter = Keyword::liste({"ff.", "ff", "f."}),
        .bisWoerter = Keyword::liste({"bis"}),
        .undWoerter = Keyword::liste({"und", "sowie"}),
        .anlagenArtikelWoerter = Keyword::liste({"der", "des", "zum", "zur", "zu"}),
        .derDesWoerter = Keyword::liste({"der", "des"}),
        .zumZurWoerter = Keyword::liste({"zum", "zur"}),
        .verordnungWoerter = Keyword::liste({"Verordnung", "VO"}),
        .richtlinieWoerter = Keyword::liste({"Richtlinie", "RL"}),
        .nrWoerter = Keyword::liste({"Nr.", "Nr"}),
        .unionsZusatzWoerter = Keyword::liste({"Euratom", "EGKS", "EWG", "EWR", "EAG", "EG", "EU"}),
    };
    return woerter;
}

}  // namespace citations
