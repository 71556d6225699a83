#pragma once
// One result of a lookup as the result panel shows it, with the versions of the cited norm in
// every jurisdiction that has its law. Plain values: built once by the lookup, copied into the
// panel's model and its views, never changed afterwards.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "library/rechtskreis.h"
#include "normtext/absatz_extractor.h"
#include "normtext/fussnoten.h"

namespace panel {

struct NormFassung {
    std::string id;  // random, made when the version is built
    library::Rechtskreis rechtskreis = library::Rechtskreis::bund;
    std::string gesetzLang;
    std::string titel;
    normtext::AbsatzExtractor::ExtractionResult extraction;
    std::vector<normtext::Fussnoten::Eintrag> fussnoten;
};

struct NormEntry {
    std::string id;     // random, made when the entry is built; identifies it in the model's maps
    std::string label;  // „§ 823 BGB“
    std::string titel;
    std::string inhalt;
    std::string paragraph;  // as stored, without sign; may be empty
    std::string quelle;     // source code of the preferred version; empty for federal law
    bool istArtikel = false;
    std::vector<NormFassung> fassungen;  // in order of preference; empty when one jurisdiction has the law
    std::string kuerzel;
    std::optional<std::string> absatz;
    std::optional<std::int64_t> satz;
    std::optional<std::int64_t> unterabsatz;
    std::optional<std::int64_t> nummer;
    std::optional<std::int64_t> variante;
    std::optional<std::int64_t> alternative;
    std::optional<std::string> buchstabe;
    normtext::AbsatzExtractor::ExtractionResult extraction;
    std::vector<normtext::Fussnoten::Eintrag> fussnoten;
};

}  // namespace panel
