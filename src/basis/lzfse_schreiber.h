#pragma once
// Writer of LZFSE streams: entropy-coded "bvx2" blocks for ordinary data, one LZVN block
// ("bvxn") for a stream under 4 KiB, stored blocks ("bvx-") where neither would be smaller, and
// a stream under 8 bytes stored whole, as the reference encoder writes them; the end mark "bvx$"
// closes the stream. The data pass through in steps of `blockGroesse` bytes with the last 256 KiB
// kept for matches to reach back into, so a file of any size is packed in a fixed amount of
// memory.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "basis/lzfse_folge.h"

namespace basis::lzfse {

namespace detail {
class Suche;
}

class Schreiber {
public:
    static constexpr std::size_t standardBlock = std::size_t{1} << 20;

    // `blockGroesse` bytes taken per step (1 to 2^31).
    explicit Schreiber(std::ostream& ziel, std::size_t blockGroesse = standardBlock);
    ~Schreiber();
    Schreiber(const Schreiber&) = delete;
    Schreiber& operator=(const Schreiber&) = delete;

    void schreiben(std::string_view daten);
    // Writes what is left and the end mark; an empty stream gets one block of 0 bytes, as the
    // reference encoder writes it. Nothing may be written afterwards.
    void abschliessen();

private:
    void kodieren();
    void ausgeben();

    std::ostream& ziel_;
    std::size_t blockGroesse_;
    std::vector<std::uint8_t> puffer_;  // what matches may reach back into, then the bytes not yet coded
    std::size_t kodiert_ = 0;
    std::unique_ptr<detail::Suche> suche_;
    std::vector<detail::Folge> folgen_;
    std::string aus_;
    bool bloeckeGeschrieben_ = false;
    bool abgeschlossen_ = false;
};

// The whole stream of the bytes.
std::string verpacken(std::string_view daten);
// Packs the file at `quelle` into a new file at `ziel`, reading it in blocks. Throws
// std::filesystem::filesystem_error when a file cannot be read or written.
void dateiVerpacken(const std::filesystem::path& quelle, const std::filesystem::path& ziel);

}  // namespace basis::lzfse
