#pragma once
// Paragraph designations written with their sign ("§ 5", "Art. 5") and labels of runs of
// paragraphs ("§§ 1–5"), shared by the result labels, the law browser and the search index.

#include <string>
#include <string_view>
#include <vector>

namespace zitat::Paragraphzeichen {

// "§ " or "Art. " before the designation; annex designations ("Anlage 1", "Anhang II") and
// designations that already carry "Art. " stay as they are.
std::string mitZeichen(std::string_view paragraph, bool isArtikel);

// The designation without a leading "Artikel", "Art.", "Art", "§§" or "§", trimmed.
std::string ohneZeichen(std::string_view bezeichnung);

// The label of a run from the first to the last designation ("§§ 1–5", "Artikel 3–7",
// "1–7" for mixed kinds); "" for an empty list or an empty first designation.
std::string spannenText(const std::vector<std::string>& bezeichnungen);

}  // namespace zitat::Paragraphzeichen
