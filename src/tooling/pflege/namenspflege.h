#pragma once
// The name file of a source's documents and the stored law names that those documents no longer
// use. Nothing here changes the library.

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace tooling {

// One source document: its identifier, the names its law is known by (in the document's order)
// and the law's official abbreviations.
struct QuellDokument {
    std::string kennung;
    std::vector<std::string> namen;
    std::vector<std::string> amtlicheNamen;
    bool operator==(const QuellDokument&) const = default;
};

// A stored law name that only one document still lists, besides official abbreviations that are
// stored themselves.
struct VeralteterName {
    // Spelled as in the document.
    std::string name;
    std::string kennung;
    // The document's official abbreviations.
    std::vector<std::string> amtlich;
    // Norms stored under the name.
    std::int64_t normen = 0;
    bool operator==(const VeralteterName&) const = default;
};

namespace Namenspflege {

// Writes the documents as a JSON array of {"amtabk", "namen", "slug"}, pretty-printed with the
// members in that order, atomically; missing folders are created. Throws the file system's error,
// or nlohmann's when a name is not valid UTF-8.
void schreibeErhebung(const std::vector<QuellDokument>& dokumente, const std::filesystem::path& nach);

// Reads a name file in file order. "slug" must be text; "namen" and "amtabk" are lists of text,
// and missing or null means an empty list; other members are ignored. Throws std::runtime_error
// for a file that cannot be read or is not a name file.
std::vector<QuellDokument> ladeErhebung(const std::filesystem::path& von);

// Stored law name → number of its norms in that source, read-only. Throws the database error
// (SQLite::Exception also when the file cannot be opened).
std::map<std::string, std::int64_t> bestand(const std::string& dbPath, const std::string& quelle);

// The stored names, compared folded, that a document lists while no other document does and
// that are nobody's official abbreviation, from documents whose official abbreviation is stored.
// Sorted by name in code order.
std::vector<VeralteterName> veraltete(const std::vector<QuellDokument>& dokumente,
                                      const std::map<std::string, std::int64_t>& bestand);

}  // namespace Namenspflege

}  // namespace tooling
