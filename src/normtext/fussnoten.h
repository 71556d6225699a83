#pragma once
// Footnotes of a norm: amendment notes (which act changed the wording) told apart from all
// other notes, the place a note's head names („§ 5 Abs. 2 Satz 1: …“), and the wording cut
// into pieces with each note placed right after the paragraph or sentence it refers to.
// Positions are user-perceived characters.

#include "library/fussnoten_eintrag.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace normtext::Fussnoten {

// One footnote of a norm: the norm's number ("823", "12a"; empty for a note on the whole law)
// and the note's wording, head included.
using Eintrag = library::FussnotenEintrag;

// Where a note points inside its norm, read from the note's head.
struct Stelle {
    std::string paragraph;               // the norm number of the head; empty without one or without colon
    std::optional<std::string> absatz;   // "2", "3a"
    std::optional<std::int64_t> satz;
    std::string hinweis;                 // what is shown: the text after the head's colon
    bool operator==(const Stelle&) const = default;
};

// A norm text cut into consecutive pieces, each followed by the notes placed after it.
struct Verortung {
    struct Stueck {
        std::string text;
        std::vector<std::string> hinweise;
        bool operator==(const Stueck&) const = default;
    };
    std::vector<Stueck> stuecke;      // joined, their texts give the norm text back exactly
    std::vector<std::string> amEnde;  // notes without a place in the text, in footnote order
    bool operator==(const Verortung&) const = default;
};

bool istAenderungsnachweis(std::string_view text);
// (other notes, amendment notes), both in the given order.
std::pair<std::vector<Eintrag>, std::vector<Eintrag>> aenderungsnachweiseTrennen(const std::vector<Eintrag>& eintraege);

// The norm number a head such as „§ 12a Abs. 2:“ names ("12a"); nothing for „§§ 3, 4:“,
// „Art. 5:“ or „§12:“.
std::optional<std::string> normnummer(std::string_view text);
// Each text as a footnote of the norm its head names (or of the whole law).
std::vector<Eintrag> zuordnen(const std::vector<std::string>& texte);

Stelle stelleLesen(std::string_view text);
// The character position in the norm text right after the paragraph or sentence the place
// names; nothing when the text has no such paragraph or sentence.
std::optional<std::size_t> stelleFinden(const Stelle& stelle, std::string_view normtext);
// Places the notes of one norm into its text.
Verortung fussnotenVerorten(std::string_view normtext, const std::vector<Eintrag>& fussnoten);

}  // namespace normtext::Fussnoten
