#pragma once
// Writer of LZFSE streams made of stored blocks only: each block is "bvx-", its size as a 32-bit
// little-endian number and the bytes unchanged; the stream ends with "bvx$". Any LZFSE decoder
// reads such a stream. The data pass through in blocks, so a file of any size is packed with a
// fixed amount of memory.

#include <cstddef>
#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>

namespace basis::lzfse {

class Schreiber {
public:
    static constexpr std::size_t standardBlock = std::size_t{1} << 20;

    // `blockGroesse` bytes per block (1 to 2^32 - 1).
    explicit Schreiber(std::ostream& ziel, std::size_t blockGroesse = standardBlock);
    Schreiber(const Schreiber&) = delete;
    Schreiber& operator=(const Schreiber&) = delete;

    void schreiben(std::string_view daten);
    // Writes what is left and the end mark; an empty stream gets one block of 0 bytes, as the
    // reference encoder writes it. Nothing may be written afterwards.
    void abschliessen();

private:
    void blockSchreiben(std::string_view block);

    std::ostream& ziel_;
    std::size_t blockGroesse_;
    std::string puffer_;
    bool bloeckeGeschrieben_ = false;
    bool abgeschlossen_ = false;
};

// The whole stream of the bytes.
std::string verpacken(std::string_view daten);
// Packs the file at `quelle` into a new file at `ziel`, reading it in blocks. Throws
// std::filesystem::filesystem_error when a file cannot be read or written.
void dateiVerpacken(const std::filesystem::path& quelle, const std::filesystem::path& ziel);

}  // namespace basis::lzfse
