#pragma once
// Citations inside a norm's wording as links of the system's own scheme: a norm of the same
// law links to that norm, a citation of another law carries its citation text, which the law
// browser resolves like a typed citation.
//   tessaluma-verweis://norm?gesetz=BGB&quelle=&paragraph=823
//   tessaluma-verweis://zitat?text=Art.%203%20GG

#include "normtext/stiltext.h"
#include "normtext/zeichenbereich.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace normtext::Verweise {

inline constexpr std::string_view schema = "tessaluma-verweis";

struct NormZiel {
    std::string gesetz;
    std::string quelle;  // empty for federal law
    std::string paragraph;
    bool operator==(const NormZiel&) const = default;
};

struct ZitatZiel {
    std::string text;
    bool operator==(const ZitatZiel&) const = default;
};

// Where a link leads: a norm of the library, or a citation to be resolved like a typed one.
using Ziel = std::variant<NormZiel, ZitatZiel>;

struct Verweis {
    Zeichenbereich bereich;  // characters of the scanned plain text
    Ziel ziel;
    bool operator==(const Verweis&) const = default;
};

std::string url(const Ziel& ziel);
// The target of a reference link; nothing for any other URL, which the program does not follow itself.
std::optional<Ziel> zielLesen(std::string_view url);

// The references in the plain text of the norm given by law, source and paragraph.
std::vector<Verweis> finden(std::string_view text, std::string_view gesetz, std::string_view quelle,
                            std::string_view paragraph);
// A law named in words follows („des Gesetzes zur …“, „der Verordnung …“).
bool fremdesGesetzFolgt(std::string_view folgetext);
// A number („2“, „12a“) or a word such as "Abs.", "Satz", "bis".
bool istBezeichnungswort(std::string_view wort);

// The styled text with link attributes on the references; characters and other attributes stay.
StilText verlinken(const StilText& text, std::string_view gesetz, std::string_view quelle, std::string_view paragraph);

}  // namespace normtext::Verweise
