#pragma once
// Outline headings that a source left as plain lines of the norm texts: the heading that opens
// the next section („Zweiter Abschnitt“ / „Allgemeine Vorschriften“) often stands at the end of
// the norm before it, and a law's lead lines can be a table of contents. These pure operations
// cut such headings off, read them from the lead lines and rebuild the outline of a law that
// has no group entries of its own. Nothing here touches a database.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tooling/portal/parsed_norm.h"

namespace tooling::Gliederungsreste {

struct Ueberschrift {
    std::string bez;    // „Zweiter Abschnitt“, „Teil 2“, „III. Kapitel (Fn 3)“
    std::string titel;  // may be empty
    int rang = 5;       // rank of the heading's kind: Buch 1 … Titel 7, Untertitel 8
    bool operator==(const Ueberschrift&) const = default;
};

// One norm of a law, as the outline rebuild sees it: its key, its title and the headings cut
// from the end of its text.
struct Normrest {
    std::string paragraph;
    std::string titel;
    std::vector<Ueberschrift> ueberschriften;
    bool operator==(const Normrest&) const = default;
};

struct Schnitt {
    std::string behalten;  // the text without the heading block
    std::string entfernt;  // the removed lines, each trimmed of blanks, joined with "\n"
    std::vector<Ueberschrift> ueberschriften;
    bool operator==(const Schnitt&) const = default;
};

// Headings from the lead lines, by the paragraph of the norm they precede.
using VorUeberschriften = std::map<std::string, std::vector<Ueberschrift>>;

struct Vorspann {
    VorUeberschriften vor;
    // The lead lines served as a complete table of contents, so the headings cut from the norm
    // texts are not needed.
    bool vollstaendig = false;
    bool operator==(const Vorspann&) const = default;
};

// The heading block at the end of a norm text, or nothing (always for attachments, "Anlage …"
// and "Anhang …"). A text that is nothing but headings is cut to empty only when the norm's
// title says it was repealed.
std::optional<Schnitt> schnitt(std::string_view text, std::string_view paragraph, std::string_view normTitel);
std::string ohneNachgestellteUeberschrift(std::string_view text, std::string_view paragraph,
                                          std::string_view normTitel);

// Headings read from the lead lines, assigned to the norms (paragraphs in document order) that
// they precede.
Vorspann vorUeberschriften(const std::vector<std::string>& vorspann, const std::vector<std::string>& paragraphen);

// The outline of a law: `bestehend` unchanged when it has group entries of its own or when no
// headings were found; else norm entries with the found headings as group entries around them.
std::vector<ParsedGliederung> gliederung(const std::vector<Normrest>& fuer, std::string_view quelle,
                                         const std::vector<ParsedGliederung>& bestehend, const VorUeberschriften& vor,
                                         bool vollstaendig);

// --- The pieces the operations above are made of. ---

// The text of the pattern that reads a line as a heading (ICU syntax).
const std::string& ueberschriftMuster();

// The heading a trimmed line reads as, or nothing.
std::optional<Ueberschrift> ueberschriftLesen(std::string_view zeile);

int rangErmitteln(std::string_view bez);
// The kind word of a designation („abschnitt“), or the lower-cased designation itself.
std::string artSchluessel(std::string_view bez);
// The number a designation counts with („Zweiter Abschnitt“ 2, „Teil IV“ 4), or nothing.
std::optional<std::int64_t> ordnungszahl(std::string_view bez);
std::optional<std::int64_t> roemischerWert(std::string_view wort);
bool titelWeggefallen(std::string_view normTitel);

// Levels from 1: by the order in which the kinds appear when every kind starts at number 1,
// else by rank. A heading not among those given gets level 1.
std::function<std::int64_t(const Ueberschrift&)> stufenZuordnung(const std::vector<Ueberschrift>& ueberschriften);

}  // namespace tooling::Gliederungsreste
