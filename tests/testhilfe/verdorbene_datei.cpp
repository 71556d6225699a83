/*
 * Reads a file whole, overwrites it with an equally long filler text and can write the original
 * bytes back later. Restoring is up to the caller, as no destructor does it.
 */
#include "testhilfe/verdorbene_datei.h"

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <utility>

namespace testhilfe {
namespace {

void schreiben(const std::filesystem::path& pfad, const std::string& inhalt) {
    // No truncation and no new file: the open connections keep reading this one.
    std::fstream datei(pfad, std::ios::binary | std::ios::in | std::ios::out);
    datei.write(inhalt.data(), static_cast<std::streamsize>(inhalt.size()));
    if (!datei.flush()) throw std::runtime_error("nicht schreibbar: " + pfad.string());
}

}  // namespace

VerdorbeneDatei::VerdorbeneDatei(std::filesystem::path pfad) : pfad_(std::move(pfad)) {
    std::ifstream datei(pfad_, std::ios::binary);
    inhalt_.assign(std::istreambuf_iterator<char>(datei), {});
    if (inhalt_.empty()) throw std::runtime_error("leer oder nicht lesbar: " + pfad_.string());
    std::string unsinn(inhalt_.size(), '\0');
    // The modulus cycles through seven characters and skips the terminating zero: a 9 byte file
    // becomes "Unsinn!Un".
    for (std::size_t i = 0; i < unsinn.size(); ++i) unsinn[i] = static_cast<char>("Unsinn!"[i % 7]);
    schreiben(pfad_, unsinn);
}

void VerdorbeneDatei::wiederherstellen() {
    schreiben(pfad_, inhalt_);
}

}  // namespace testhilfe
