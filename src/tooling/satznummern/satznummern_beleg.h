#pragma once
// The proof that goes with every numbered norm text: where each inserted sentence number stands
// (UTF-8 byte offsets), which paragraphs carry numbers, and the digests of the text before and
// after numbering. The numbers may only be taken out again when all of it fits the stored text,
// so a text edited after numbering is refused instead of being turned into some other text.

#include <SQLiteCpp/SQLiteCpp.h>

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tooling {

namespace Satznummern {
struct Ergebnis;

// The column `absaetze` read back: decimal positions joined by ",", strictly ascending, none
// negative. Throws SatznummernBeleg::Fehler otherwise.
std::vector<std::int64_t> absaetze(std::string_view spalte);
}  // namespace Satznummern

struct SatznummernBeleg {
    // One inserted run of superscript digits.
    struct Marke {
        // Byte offset of the run's first byte in the UTF-8 form of the numbered text.
        std::int64_t utf8 = 0;
        std::string ziffern;
        bool operator==(const Marke&) const = default;
    };

    class Fehler : public std::runtime_error {
    public:
        enum Fall { ungueltig };
        explicit Fehler(Fall fall = ungueltig);
        Fall fall() const { return fall_; }
        bool operator==(const Fehler& andere) const { return fall_ == andere.fall_; }

    private:
        Fall fall_;
    };

    std::int64_t version = 1;
    std::string vorher;
    std::string nachher;
    std::vector<std::int64_t> absaetze;
    std::vector<Marke> marken;

    SatznummernBeleg() = default;
    // The record of one numbering of `ursprung`; it exists only once it has undone that
    // numbering byte for byte. Throws Fehler when the result has no marks or does not fit.
    SatznummernBeleg(std::string_view ursprung, const Satznummern::Ergebnis& ergebnis);

    bool operator==(const SatznummernBeleg&) const = default;

    // SHA-256 of the text's bytes, 64 lower-case hex digits.
    static std::string pruefsumme(std::string_view text);

    // The numbered text without its numbers. Throws Fehler unless every part of the record fits.
    std::string entferne(std::string_view text) const;

    // The JSON of the column `beleg`: compact, members sorted, non-ASCII as UTF-8 bytes.
    std::string tabellenform() const;

    // A record from the columns `beleg` (null when absent) and `absaetze`. Throws Fehler for a
    // null `beleg`, a version other than 1, a number that is no 64-bit integer or paragraphs that
    // disagree with the column; the JSON reader's own errors (malformed text, a missing member,
    // a text or list of the wrong type) pass through unchanged.
    static SatznummernBeleg lese(const std::optional<std::string>& beleg, std::string_view absaetze);
};

// Checks every proof row of the library against its norm text and returns how many it checked;
// 0 when the library has no proof table. Reads only. Throws the first row's error:
// SatznummernBeleg::Fehler, the JSON reader's error or the database error.
std::int64_t belegePruefen(SQLite::Database& db);

}  // namespace tooling
