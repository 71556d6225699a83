#pragma once
// One official attachment of a norm (a PDF or an image), described without its bytes; the
// fields carry the names of the columns of `norm_anlage`.

#include <nlohmann/json.hpp>

#include <array>
#include <string>

namespace library {

struct NormAnlage {
    std::string quelle;  // source code; empty for federal law
    std::string gesetz;
    std::string paragraph;
    std::string kennung;  // identifier within the norm
    std::string titel;
    std::string mime;
    std::string quell_url;
    std::string sha256;  // lower-case hex of the bytes

    bool operator==(const NormAnlage&) const = default;

    // The key of the table: source, law, paragraph, identifier.
    std::array<std::string, 4> id() const { return {quelle, gesetz, paragraph, kennung}; }
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(NormAnlage, quelle, gesetz, paragraph, kennung, titel, mime, quell_url, sha256)

}  // namespace library
