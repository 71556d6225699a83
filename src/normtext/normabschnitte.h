#pragma once
// A long norm's placed wording cut into sections of a fixed number of lines, so that the law
// browser's reading pane receives it as a series of sections.

#include "normtext/fussnoten.h"

#include <cstddef>
#include <string>
#include <vector>

namespace normtext::Normabschnitte {

// Wording with more characters than this is cut.
inline constexpr std::size_t zeichenschwelle = 20000;
inline constexpr std::size_t zeilenJeAbschnitt = 60;

// The sections in text order; the notes without a place come with the last one. The line
// feed that closes a section belongs to none.
std::vector<Fussnoten::Verortung> aufteilen(const std::vector<Fussnoten::Verortung::Stueck>& stuecke,
                                            const std::vector<std::string>& amEnde);

}  // namespace normtext::Normabschnitte
