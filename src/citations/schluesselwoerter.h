#pragma once
// The designator words of citations ("Abs.", "Nr.", "bis", "Verordnung" …) and the one rule by
// which all readers recognise them. The order of the forms in a list is part of the rule: the
// first form that matches wins, not the longest.

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace citations {

struct Keyword {
    std::u32string lowercased;  // the written form in lower case, one code point per character
    bool endsWithLetter = false;

    static std::vector<Keyword> liste(std::initializer_list<std::string_view> formen);
};

using KeywordListe = std::vector<Keyword>;

struct Schluesselwoerter {
    KeywordListe absatzWoerter;
    KeywordListe unterabsatzWoerter;
    KeywordListe satzWoerter;
    KeywordListe halbsatzWoerter;
    KeywordListe nummerWoerter;
    KeywordListe nummernMehrzahlWoerter;
    KeywordListe nummernListenWoerter;
    KeywordListe varianteWoerter;
    KeywordListe varianteOrdinalWoerter;
    KeywordListe alternativeWoerter;
    KeywordListe buchstabeWoerter;
    KeywordListe folgeWoerter;
    KeywordListe bisWoerter;
    KeywordListe undWoerter;
    KeywordListe anlagenArtikelWoerter;
    KeywordListe derDesWoerter;
    KeywordListe zumZurWoerter;
    KeywordListe verordnungWoerter;
    KeywordListe richtlinieWoerter;
    KeywordListe nrWoerter;
    KeywordListe unionsZusatzWoerter;
};

// Built once, on first use from any thread, and never changed.
const Schluesselwoerter& schluesselwoerter();

}  // namespace citations
