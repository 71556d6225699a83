#pragma once
// Styled text: a norm's wording with formatting, as a list of runs. It stands in for the
// desktop's attributed strings; the Qt views turn it into a QTextDocument. Positions are
// user-perceived characters (grapheme clusters), like everywhere in the text analysis.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace normtext {

// A colour of the shared palette, named by its role (resolved light or dark by the views).
struct Farbe {
    std::string rolle;       // the palette's own colour name: "tinte", "hervorhebung", "tinteLeise", "akzentTief", ...
    double deckkraft = 1.0;  // opacity applied on top of the role's colour
    bool operator==(const Farbe&) const = default;
};

enum class Schriftgewicht { normal, halbfett, fett };

struct Stil {
    std::optional<double> groesse;           // points (one point is one logical pixel); the view's size when absent
    std::optional<Schriftgewicht> gewicht;
    bool serif = false;                       // the serif design of the system font
    bool systemschrift = false;               // the system font's own design, also inside serif text
    std::optional<Farbe> vordergrund;
    std::optional<Farbe> hintergrund;
    bool hochgestellt = false;                // raised (superscript) characters
    bool betont = false;                      // inline emphasis
    std::string link;                         // URL of a link; empty when none
    bool operator==(const Stil&) const = default;
};

struct Lauf {
    std::string text;
    Stil stil;
    bool operator==(const Lauf&) const = default;
};

class StilText {
public:
    StilText() = default;
    explicit StilText(std::string text, Stil stil = {});

    const std::vector<Lauf>& laeufe() const { return laeufe_; }
    bool leer() const { return laeufe_.empty(); }

    // Appends, merging with the last run when the style is the same; empty text is dropped.
    void anhaengen(std::string_view text, const Stil& stil = {});
    void anhaengen(const StilText& anderer);
    StilText& operator+=(const StilText& anderer) { anhaengen(anderer); return *this; }

    // The plain characters of the styled text.
    std::string reinerText() const;
    std::size_t zeichenAnzahl() const;

    // The styled slice of a half-open range of characters (clamped to the text).
    StilText ausschnitt(std::size_t von, std::size_t bis) const;
    // Changes the style of a half-open range of characters.
    template <typename Aenderung>
    void stilAendern(std::size_t von, std::size_t bis, Aenderung aenderung);

    bool operator==(const StilText&) const = default;

private:
    // Splits runs so that a run boundary falls on the character position; returns the run index.
    std::size_t teilenBei(std::size_t zeichen);
    std::vector<Lauf> laeufe_;
};

template <typename Aenderung>
void StilText::stilAendern(std::size_t von, std::size_t bis, Aenderung aenderung) {
    if (von >= bis) return;
    std::size_t a = teilenBei(von);
    std::size_t b = teilenBei(bis);
    for (std::size_t i = a; i < b; ++i) aenderung(laeufe_[i].stil);
    // merge neighbours that became equal
    std::vector<Lauf> zusammen;
    for (auto& l : laeufe_) {
        if (!zusammen.empty() && zusammen.back().stil == l.stil) zusammen.back().text += l.text;
        else zusammen.push_back(std::move(l));
    }
    laeufe_ = std::move(zusammen);
}

}  // namespace normtext
