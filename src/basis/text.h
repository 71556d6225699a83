#pragma once
// UTF-8 text and the three ways the program counts positions in it:
// UTF-8 bytes, UTF-16 code units and user-perceived characters (grapheme clusters).

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace basis {

std::u16string zuUtf16(std::string_view utf8);
std::string zuUtf8(std::u16string_view utf16);

// Replaces invalid UTF-8 sequences by U+FFFD so that every later step sees valid text.
std::string gueltigesUtf8(std::string_view bytes);

// Upper and lower case with the root locale (ß upper-cases to SS).
std::string gross(std::string_view utf8);
std::string klein(std::string_view utf8);
// Canonical composition, so that equal-looking texts compare equal.
std::string nfc(std::string_view utf8);
// Strips white space and line breaks (Unicode White_Space) from both ends.
std::string trimmen(std::string_view utf8);
bool istLeerraum(char32_t c);

// Number of user-perceived characters (CR LF counts as one).
std::size_t zeichenAnzahl(std::string_view utf8);

// The code points of a UTF-8 text, for scanners that look at one code point at a time.
std::u32string zuUtf32(std::string_view utf8);
std::string zuUtf8(std::u32string_view utf32);
std::string zuUtf8(char32_t c);

// An index over one text that converts positions between the three units in O(log n).
// The text must outlive the index. Positions past the end clamp to the end.
class Positionen {
public:
    explicit Positionen(std::string_view utf8);

    std::string_view text() const { return text_; }
    std::size_t zeichenAnzahl() const { return zeichenStart_.size() - 1; }
    std::size_t utf16Laenge() const { return utf16VonByte(text_.size()); }

    std::size_t byteVonZeichen(std::size_t zeichen) const;
    // The character that contains the byte (a byte inside a cluster maps to its cluster).
    std::size_t zeichenVonByte(std::size_t byte) const;
    std::size_t utf16VonByte(std::size_t byte) const;
    std::size_t byteVonUtf16(std::size_t einheit) const;
    std::size_t zeichenVonUtf16(std::size_t einheit) const { return zeichenVonByte(byteVonUtf16(einheit)); }
    std::size_t utf16VonZeichen(std::size_t zeichen) const { return utf16VonByte(byteVonZeichen(zeichen)); }

    // The character at a position, and the text of a half-open range of characters.
    std::string_view zeichen(std::size_t i) const;
    std::string_view teil(std::size_t von, std::size_t bis) const;

private:
    std::string_view text_;
    std::vector<std::size_t> zeichenStart_;   // byte offset of each cluster, plus the end
    std::vector<std::size_t> utf16Start_;     // UTF-16 offset of each code point start, plus the end
    std::vector<std::size_t> codepunktByte_;  // byte offset of each code point start, plus the end
};

// A text split into its user-perceived characters.
std::vector<std::string> zeichenListe(std::string_view utf8);

}  // namespace basis
