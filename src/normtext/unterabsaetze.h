#pragma once
// Sub-paragraphs: the parts of a numbered paragraph that begin on a new line with a new
// sentence, and the plain lines that only continue a running list.

#include "normtext/absatzgliederung.h"
#include "normtext/zeichenbereich.h"

#include <string>
#include <string_view>
#include <vector>

namespace normtext::Unterabsaetze {

// One flag per classified line: true for the plain lines that continue a running list (a
// line between items "1." and "2."), false for all others.
std::vector<bool> fortsetzungszeilen(const std::vector<std::string>& zeichen,
                                     const std::vector<Absatzgliederung::Zeile>& zeilen);

// The sub-paragraphs of a paragraph text as back-to-back ranges from its start to its end; a
// new one begins with a plain line that starts a sentence after a line that ended one. Never
// empty: a text without such a break, even an empty one, is one sub-paragraph.
std::vector<Zeichenbereich> bereiche(std::string_view text);
std::vector<Zeichenbereich> bereiche(const std::vector<std::string>& zeichen);
// The name under which the library build tooling calls the same split.
inline std::vector<Zeichenbereich> anfaenge(std::string_view text) { return bereiche(text); }

}  // namespace normtext::Unterabsaetze
