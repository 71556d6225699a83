/*
 * Supplies the word lists that the sentence splitter looks up when it weighs a full stop. Each
 * list is a function-local static, built on the first call and then shared, so the returned
 * references stay valid between calls. How an entry must be spelled depends on how it is compared:
 * whole lower-case words for the sets, beginnings of the following text for the vector.
 */
#include "normtext/satzwoerter.h"

namespace normtext::Satzwoerter {

// The word looked up holds only letters and digits, so an entry containing a full stop or a blank
// would never match.
const std::unordered_set<std::string>& abkuerzungen() {
    static const std::unordered_set<std::string> woerter{
        "abs", "art", "nr", "nrn", "buchst", "doppelbuchst", "lit", "alt", "var", "halbs", "hs", "ziff", "ziffn",
        "abschn", "unterabs", "uabs", "teilabs", "bst", "tit", "kap", "anl", "anh", "anm", "tz", "rn", "rdnr",
        "fn", "bd", "bl", "vgl", "bzw", "usw", "ff", "ggf", "evtl", "sog", "ca", "inkl", "einschl", "insb",
        "insbes", "gem", "zzgl", "abzgl", "lfd", "bzgl", "bspw", "mio", "mrd", "tsd", "std", "min", "max", "str",
        "abt", "ref", "reg", "verf", "verw", "ber", "bek", "geb", "inh", "tel", "ltd", "ord", "kl", "pos", "zt",
        "bgbl", "gvbl", "gbl", "abl", "vobl", "gvobl", "gv", "nds", "brem", "hmbgvbl", "sächsgvbl", "sächsabl",
        "amtsbl", "mbl", "gmbl", "bayvbl", "kabl", "stanz", "banz", "bstbl", "sdr", "nrw", "jan", "feb", "febr",
        "apr", "aug", "sept", "okt", "nov", "dez", "dr", "prof", "vorst", "stellv", "hrsg", "gez", "red", "amtl",
        "fr", "hr"};
    return woerter;
}

const std::unordered_set<std::string>& artikel() {
    static const std::unordered_set<std::string> woerter{
        "der", "die", "das", "des", "dem", "den", "am", "vom", "zum", "zur", "seit", "im", "beim",
        "ihres", "seines", "ihrem", "seinem", "ihr", "sein", "jeden", "jedes", "jedem", "jeder", "dieses", "dieser", "diesem"};
    return woerter;
}

// Matching by beginning lets "Jahr" cover "Jahres" too; an entry longer than the look ahead could
// not match.
const std::vector<std::string_view>& ordinalfolgen() {
    static const std::vector<std::string_view> woerter{
        "Januar", "Februar", "März", "April", "Mai", "Juni", "Juli", "August", "September", "Oktober", "November",
        "Dezember", "Lebensjahr", "Tag", "Monat", "Jahr", "Schuljahrgang", "Jahrgangsstufe", "Ordnung", "Klasse",
        "Stufe", "Kalendertag", "Kalenderjahr", "Woche", "Semester", "Fachsemester", "Dienstjahr", "Wahlperiode",
        "Abschnitt", "Kapitel", "Teil", "Buch", "Titel", "Haushaltsjahr", "Vierteljahr", "Halbjahr", "Lebensmonat",
        "Stock", "Geschoss", "Grad", "Bundes", "Verordnung", "Gesetz", "Änderung", "Durchführung"};
    return woerter;
}

const std::unordered_set<std::string>& buchstabenbezeichnungen() {
    // Two entries keep their full stop because the word before a letter is read back to the white
    // space, punctuation included.
    static const std::unordered_set<std::string> woerter{"buchstabe", "buchstaben", "buchst.", "lit."};
    return woerter;
}

}  // namespace normtext::Satzwoerter
